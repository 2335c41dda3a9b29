/*
 * Holds the items in a plain vector searched from the front, and keeps removed ones in a second
 * vector so that pointers to them stay valid.
 */
#include "economy/inventory/inventories/inventory.h"

#include <algorithm>

namespace tessary::economy {

std::vector<const IReadOnlyItem*> Inventory::Items() const {
  std::vector<const IReadOnlyItem*> items;
  for (const auto& item : _items) items.push_back(item.get());
  return items;
}

Item* Inventory::Find(const ItemId& id) const {
  const auto found = std::ranges::find(_items, id, [](const auto& item) { return item->Id(); });
  return found == _items.end() ? nullptr : found->get();
}

Item& Inventory::AddItem(std::unique_ptr<Item> item) {
  if (Find(item->Id())) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                item->Id().Str());
  }
  Item& added = *_items.emplace_back(std::move(item));
  ItemAdded.Raise(added);
  return added;
}

void Inventory::RemoveItem(Item& item) {
  const auto found = std::ranges::find(_items, &item, &std::unique_ptr<Item>::get);
  if (found == _items.end()) return;
  // Ownership moves before the erase, which would otherwise leave an empty pointer's slot as the
  // only trace and the reference used below dangling. Removing an item that is not held does
  // nothing.
  _removed.push_back(std::move(*found));
  _items.erase(found);
  item.MarkAsRemoved();
  ItemRemoved.Raise(item);
}

void Inventory::MarkAsRemoved() {
  _isRemoved = true;
  Removed.Raise();
}

}  // namespace tessary::economy
