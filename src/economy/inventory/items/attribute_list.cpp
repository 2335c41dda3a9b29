/*
 * Keeps attributes in a plain vector that owns them, with Find as the one search that Contains and
 * Add build on.
 */
#include "economy/inventory/items/attribute_list.h"

#include <algorithm>

namespace tessary::economy {

AttributeList::AttributeList(std::vector<std::unique_ptr<ItemAttribute>> attributes) {
  // Goes through Add so that duplicates within the given list are caught too.
  for (auto& attribute : attributes) Add(std::move(attribute));
}

ItemAttribute* AttributeList::Find(const ItemAttributeKey& key) const {
  const auto found = std::ranges::find_if(_attributes, [&](const auto& attribute) {
    return attribute->Name() == key.AttributeName && attribute->BundleName() == key.BundleName;
  });
  return found == _attributes.end() ? nullptr : found->get();
}

ItemAttribute& AttributeList::Add(std::unique_ptr<ItemAttribute> attribute) {
  // Checked before the move, so the list is unchanged when this throws. The attribute must not be
  // null.
  if (Contains(attribute->Key())) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                attribute->BundleName() + "." + attribute->Name());
  }
  // The reference stays valid as the vector grows, because the attribute itself lives on the heap.
  return *_attributes.emplace_back(std::move(attribute));
}

std::vector<const ItemAttribute*> AttributeList::All() const {
  std::vector<const ItemAttribute*> all;
  for (const auto& attribute : _attributes) all.push_back(attribute.get());
  return all;
}

}  // namespace tessary::economy
