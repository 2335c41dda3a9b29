/*
 * Translates inventory ids to and from the server's record, where only the owner type changes form
 * and the owner id and namespace are copied as they are.
 */
#include "economy/inventory/inventories/inventory_id.h"

#include <stdexcept>

namespace tessary::economy {

constexpr std::string_view kUser = "user";

std::string_view OwnerTypeExtensions::GetOwnerTypeString(economy::OwnerType ownerType) {
  if (ownerType == OwnerType::User) return kUser;
  throw std::domain_error("Specified method is not supported.");
}

OwnerType OwnerTypeExtensions::GetOwnerType(std::string_view text) {
  if (text == kUser) return OwnerType::User;
  throw std::domain_error("Specified method is not supported.");
}

InventoryId InventoryId::From(const orbell::InventoryIdentifier& identifier) {
  return {OwnerTypeExtensions::GetOwnerType(identifier.OwnerType), identifier.OwnerId,
          identifier.Namespace};
}

// Uses the same text that From reads, so converting the result back gives an equal id.
orbell::InventoryIdentifier InventoryId::CreateServerInventoryIdentifier() const {
  return {.OwnerType = std::string(OwnerTypeExtensions::GetOwnerTypeString(OwnerType)),
          .OwnerId = OwnerId,
          .Namespace = Namespace};
}

}  // namespace tessary::economy
