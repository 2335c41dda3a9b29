/*
 * Builds the text of the inventory's error lines and sends them through Write to the core logger
 * under a single tag. Nothing here throws on purpose or returns a code; the caller reports the
 * failure itself.
 */
#include "economy/inventory/inventory_errors.h"

#include <string>

#include "foundation/logging/core_logger.h"

namespace tessary::economy {
namespace {

constexpr std::string_view kTag = "CoreLogger";

void Write(const std::string& message) { CoreLogger::LogError(message, kTag); }

// "TValue" is fixed text and not the attribute's real type. Bundle "b" with attribute "a" gives
// "Item attribute a from bundle b of type TValue not found!".
std::string TypedNotFound(const ItemAttributeKey& key) {
  return "Item attribute " + key.AttributeName + " from bundle " + key.BundleName +
         " of type TValue not found!";
}

}  // namespace

void InventoryLog::Error::UserIdNotAssigned() { Write("User id not assigned"); }

void InventoryLog::Error::ItemNotFound(const ItemId& id) {
  Write("Item " + id.Str() + " not found!");
}

void InventoryLog::Error::ItemWithTemplateNotFound(std::string_view templateName) {
  // The view is copied into a string because the text is joined with +, which takes strings.
  Write("Item with template " + std::string(templateName) + " not found!");
}

void InventoryLog::Error::ItemAttributeNotFound(const ItemAttributeKey& key) {
  Write(TypedNotFound(key));
}

// Gives the same text as ItemAttributeNotFound, so the log line alone doesn't tell an item's
// attribute from a template's.
void InventoryLog::Error::TemplateAttributeNotFound(const ItemAttributeKey& key) {
  Write(TypedNotFound(key));
}

void InventoryLog::Error::AttributeNotFound(const ItemAttributeKey& key) {
  Write("Attribute " + key.AttributeName + " from bundle " + key.BundleName + " not found!");
}

void InventoryLog::Error::TemplateNotFound(std::string_view templateName) {
  Write("Template " + std::string(templateName) + " not found!");
}

void InventoryLog::Error::NotEnoughQuantity() { Write("Not enough quantity"); }

}  // namespace tessary::economy
