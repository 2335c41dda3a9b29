/*
 * Holds an attribute's value and default value under one fixed kind and raises an event when
 * either is replaced. Both setters go through Change, which checks the kind, skips an equal value,
 * stores, then raises. The constructor applies the same kind check, so value and default agree
 * from the start.
 */
#include "economy/inventory/items/item_attribute.h"

#include <memory>

#include "economy/common/reactive_extensions.h"

namespace tessary::economy {

bool IsSequenceKind(const AttributeValue& value) {
  // The variant lists its seven single kinds first, at indices 0 to 6, and its sequences after
  // them, at 7 to 12. A kind added among the single ones moves this bound along, but a sequence
  // must stay behind them.
  return value.index() >= AttributeValue(AttributeSequence<std::string>()).index();
}

ItemAttribute::ItemAttribute(std::string name, std::string bundleName, AttributeValue value,
                             AttributeValue defaultValue)
    : _name(std::move(name)),
      _bundleName(std::move(bundleName)),
      _defaultValue(std::move(defaultValue)),
      _value(std::move(value)) {
  if (_value.index() != _defaultValue.index())
    throw InvalidCast("The default of attribute " + _name + " is of another type");
}

void ItemAttribute::SetValue(AttributeValue value) {
  Change(_value, std::move(value), ValueChanged);
}

void ItemAttribute::SetDefaultValue(AttributeValue value) {
  Change(_defaultValue, std::move(value), DefaultValueChanged);
}

void ItemAttribute::Change(AttributeValue& field, AttributeValue value,
                           Event<AttributeValue>& changed) {
  if (value.index() != field.index())
    throw InvalidCast("Attribute " + _name + " from bundle " + _bundleName + " is of another type");
  // std::get cannot throw here, since the kinds were compared above.
  const bool same = !IsSequenceKind(value) &&
                    std::visit(
                        [&](const auto& current) {
                          using T = std::decay_t<decltype(current)>;
                          return ReactiveExtensions::SameValue<T>(current, std::get<T>(value));
                        },
                        field);
  if (same) return;
  field = std::move(value);
  // Raised after the store, so a handler that reads the attribute finds the new value.
  changed.Raise(field);
}

std::unique_ptr<ItemAttribute> ItemAttribute::Clone() const {
  return std::make_unique<ItemAttribute>(_name, _bundleName, _value, _defaultValue);
}

}  // namespace tessary::economy
