// One item of an inventory: an instance of a template, with a quantity, perhaps an expiry, and its
// own attribute values. A removed item stays readable, so that those who hold it can tell.
#pragma once

#include <cstdint>
#include <optional>

#include "economy/inventory/items/item_id.h"
#include "economy/inventory/items/item_template.h"

namespace tessary::economy {

class IReadOnlyItem {
 public:
  virtual ~IReadOnlyItem() = default;

  virtual const ItemId& Id() const = 0;
  virtual const IReadOnlyItemTemplate& Template() const = 0;
  virtual std::int64_t Quantity() const = 0;
  virtual const std::optional<DateTime>& ExpiresAtUtc() const = 0;
  virtual bool IsRemoved() const = 0;
  virtual const AttributeList& Attributes() const = 0;

  // Null if absent; InvalidCast if of another type.
  template <class T>
  const ItemAttribute* GetAttribute(const ItemAttributeDescriptor<T>& descriptor) const {
    const ItemAttribute* attribute = Attributes().Find(descriptor.Key);
    if (attribute) static_cast<void>(attribute->ValueAs<T>());
    return attribute;
  }
  std::vector<const ItemAttribute*> GetAttributes() const { return Attributes().All(); }

  Event<std::int64_t> QuantityChanged;
  Event<std::optional<DateTime>> ExpiresAtUtcChanged;
  Event<const ItemAttribute&> AttributeAdded;
  Event<> Removed;
};

class Item final : public IReadOnlyItem {
 public:
  Item(ItemId id, std::int64_t quantity, std::optional<DateTime> expiresAtUtc,
       AttributeList attributes, ItemTemplate& itemTemplate);

  const ItemId& Id() const override { return _id; }
  const ItemTemplate& Template() const override { return _template; }
  std::int64_t Quantity() const override { return _quantity; }
  const std::optional<DateTime>& ExpiresAtUtc() const override { return _expiresAtUtc; }
  bool IsRemoved() const override { return _isRemoved; }
  const AttributeList& Attributes() const override { return _attributes; }
  // Derived from the expiry and the template's duration, when both are known.
  const std::optional<DateTime>& CreatedAtUtc() const { return _createdAtUtc; }

  ItemAttribute* FindAttribute(const ItemAttributeKey& key) { return _attributes.Find(key); }
  // Raises AttributeAdded. Throws std::invalid_argument for a key that is taken.
  void AddAttribute(std::unique_ptr<ItemAttribute> attribute);
  void SetQuantity(std::int64_t quantity);
  void SetExpiresAtUtc(std::optional<DateTime> expiresAtUtc);
  // Final: raises Removed once.
  void MarkAsRemoved();

 private:
  void DeriveCreation(const std::optional<DateTime>& expiresAtUtc);

  ItemId _id;
  AttributeList _attributes;
  std::int64_t _quantity;
  std::optional<DateTime> _expiresAtUtc;
  std::optional<DateTime> _createdAtUtc;
  bool _isRemoved = false;
  ItemTemplate& _template;
};

}  // namespace tessary::economy
