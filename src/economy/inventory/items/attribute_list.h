// Attributes in the order they were added, found by bundle and name. Lists are short, so a search
// beats an index.
#pragma once

#include <memory>
#include <vector>

#include "economy/inventory/items/item_attribute.h"

namespace tessary::economy {

class AttributeList {
 public:
  AttributeList() = default;
  // Throws std::invalid_argument for two attributes of one key.
  explicit AttributeList(std::vector<std::unique_ptr<ItemAttribute>> attributes);

  // Null if there is none.
  ItemAttribute* Find(const ItemAttributeKey& key) const;
  bool Contains(const ItemAttributeKey& key) const { return Find(key); }
  // Throws std::invalid_argument for a key that is taken.
  ItemAttribute& Add(std::unique_ptr<ItemAttribute> attribute);

  std::vector<const ItemAttribute*> All() const;
  auto begin() const { return _attributes.begin(); }
  auto end() const { return _attributes.end(); }

 private:
  std::vector<std::unique_ptr<ItemAttribute>> _attributes;
};

}  // namespace tessary::economy
