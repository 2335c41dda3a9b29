/*
 * Keeps the state of one item template and announces changes to it. The setters for activity, use
 * action and expiration compare through one helper, which raises the matching event on a change.
 * Name and stackability have no setter, so they stay as constructed.
 */
#include "economy/inventory/items/item_template.h"

#include "economy/common/reactive_extensions.h"

namespace tessary::economy {

using ReactiveExtensions::ChangeAndInvokeEventIfChanged;

ItemTemplate::ItemTemplate(std::string name, bool active, bool stackable,
                           economy::UseAction useAction, std::optional<TimeSpan> expirationDuration,
                           AttributeList templateAttributes, AttributeList itemAttributeTemplates)
    : _templateAttributes(std::move(templateAttributes)),
      _itemAttributeTemplates(std::move(itemAttributeTemplates)),
      _active(active),
      _useAction(useAction),
      _expirationDuration(expirationDuration),
      _name(std::move(name)),
      _stackable(stackable) {}

// The bundle may lie in either list, so a bundle that only the items carry counts as well. With no
// attributes in either list the answer is false.
bool ItemTemplate::ContainsAttributeBundle(std::string_view bundleName) const {
  const auto inBundle = [&](const auto& attribute) {
    return attribute->BundleName() == bundleName;
  };
  return std::ranges::any_of(_templateAttributes, inBundle) ||
         std::ranges::any_of(_itemAttributeTemplates, inBundle);
}

void ItemTemplate::SetActive(bool active) {
  ChangeAndInvokeEventIfChanged(_active, active, ActiveChanged);
}

void ItemTemplate::SetUseAction(economy::UseAction useAction) {
  ChangeAndInvokeEventIfChanged(_useAction, useAction, UseActionChanged);
}

void ItemTemplate::SetExpirationDuration(std::optional<TimeSpan> duration) {
  ChangeAndInvokeEventIfChanged(_expirationDuration, duration, ExpirationDurationChanged);
}

void ItemTemplate::AddTemplateAttribute(std::unique_ptr<ItemAttribute> attribute) {
  // The list takes ownership first, and subscribers get what Add returned, not the pointer that
  // was moved from.
  AttributeAdded.Raise(_templateAttributes.Add(std::move(attribute)));
}

void ItemTemplate::AddItemAttributeTemplate(std::unique_ptr<ItemAttribute> attribute) {
  // Raises nothing: AttributeAdded speaks of the template's own attributes alone.
  _itemAttributeTemplates.Add(std::move(attribute));
}

}  // namespace tessary::economy
