// One named inventory of items, in the order the items came. A removed inventory stays readable.
#pragma once

#include <memory>
#include <vector>

#include "economy/inventory/inventories/inventory_id.h"
#include "economy/inventory/items/item.h"

namespace tessary::economy {

class IReadOnlyInventory {
 public:
  virtual ~IReadOnlyInventory() = default;

  virtual const InventoryId& Id() const = 0;
  virtual bool IsRemoved() const = 0;
  virtual std::vector<const IReadOnlyItem*> Items() const = 0;
  // Null if it holds none of that id.
  virtual const IReadOnlyItem* operator[](const ItemId& id) const = 0;

  Event<const IReadOnlyItem&> ItemAdded;
  Event<const IReadOnlyItem&> ItemRemoved;
  Event<> Removed;
};

class Inventory final : public IReadOnlyInventory {
 public:
  explicit Inventory(InventoryId id) : _id(std::move(id)) {}

  const InventoryId& Id() const override { return _id; }
  bool IsRemoved() const override { return _isRemoved; }
  std::vector<const IReadOnlyItem*> Items() const override;
  const IReadOnlyItem* operator[](const ItemId& id) const override { return Find(id); }

  Item* Find(const ItemId& id) const;
  const std::vector<std::unique_ptr<Item>>& OwnItems() const { return _items; }
  // Raises ItemAdded. Throws std::invalid_argument for an id that is taken.
  Item& AddItem(std::unique_ptr<Item> item);
  // The item is marked removed, and raises Removed, before ItemRemoved; it stays alive as long as
  // the inventory, since others may hold it.
  void RemoveItem(Item& item);
  void MarkAsRemoved();

 private:
  std::vector<std::unique_ptr<Item>> _items;
  std::vector<std::unique_ptr<Item>> _removed;
  InventoryId _id;
  bool _isRemoved = false;
};

}  // namespace tessary::economy
