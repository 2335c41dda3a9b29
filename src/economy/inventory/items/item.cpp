/*
 * Changes an item's state and tells its subscribers, keeping the creation time in step with the
 * expiry.
 */
#include "economy/inventory/items/item.h"

#include "economy/common/reactive_extensions.h"

namespace tessary::economy {

using ReactiveExtensions::ChangeAndInvokeEventIfChanged;

Item::Item(ItemId id, std::int64_t quantity, std::optional<DateTime> expiresAtUtc,
           AttributeList attributes, ItemTemplate& itemTemplate)
    : _id(std::move(id)),
      _attributes(std::move(attributes)),
      _quantity(quantity),
      _expiresAtUtc(expiresAtUtc),
      _template(itemTemplate) {
  // Done in the body because it reads _template, which is declared last and so initialized last.
  DeriveCreation(expiresAtUtc);
}

void Item::AddAttribute(std::unique_ptr<ItemAttribute> attribute) {
  AttributeAdded.Raise(_attributes.Add(std::move(attribute)));
}

void Item::SetQuantity(std::int64_t quantity) {
  ChangeAndInvokeEventIfChanged(_quantity, quantity, QuantityChanged);
}

void Item::SetExpiresAtUtc(std::optional<DateTime> expiresAtUtc) {
  // Comes first so that listeners to ExpiresAtUtcChanged already see the matching creation time.
  DeriveCreation(expiresAtUtc);
  ChangeAndInvokeEventIfChanged(_expiresAtUtc, expiresAtUtc, ExpiresAtUtcChanged);
}

void Item::MarkAsRemoved() {
  // The flag is set before the event, so a listener that calls this again raises nothing.
  if (std::exchange(_isRemoved, true)) return;
  Removed.Raise();
}

void Item::DeriveCreation(const std::optional<DateTime>& expiresAtUtc) {
  const auto& duration = _template.ExpirationDuration();
  // An expiry at 12:00 with a duration of two hours gives 10:00.
  _createdAtUtc =
      expiresAtUtc && duration ? std::optional(*expiresAtUtc - *duration) : std::nullopt;
}

}  // namespace tessary::economy
