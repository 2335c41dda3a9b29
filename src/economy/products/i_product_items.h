// What products and purchases need of the item inventory. Without one, products have no items.
// All of it concerns the default inventory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/products/product.h"

namespace tessary::economy {

class IProductItems {
 public:
  using ItemIds = std::vector<std::string>;

  virtual ~IProductItems() = default;

  virtual bool HasTemplate(std::string_view templateName) const = 0;

  // Adds the items ahead of the server. Gives the ids of the new ones, which are none when a stack
  // grew, or nothing (after a warning) if it could not.
  virtual std::optional<ItemIds> PredictAddition(const ItemAmount& items) = 0;
  // Takes back exactly that prediction, then fetches the inventory.
  virtual void RevertAddition(const ItemAmount& items, const ItemIds& predicted) = 0;

  // The ids that adding the items would need; nothing changes.
  virtual ItemIds GenerateItemIds(const ItemAmount& items) = 0;
  // The server has added the predicted items: fetches the inventory, so that a record of it that
  // came in the meantime does not hide them.
  virtual void Confirm() = 0;
  // Shows items that the server has added under these ids, then fetches the inventory.
  virtual void ShowGranted(const ItemAmount& items, const ItemIds& ids) = 0;

  // The known templates have changed.
  Event<> TemplatesChanged;
};

}  // namespace tessary::economy
