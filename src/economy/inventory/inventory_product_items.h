// Products' items, kept in the player's default inventory.
#pragma once

#include "economy/inventory/inventory_api.h"
#include "economy/products/i_product_items.h"

namespace tessary::economy {

class InventoryProductItems final : public IProductItems, public Owner {
 public:
  explicit InventoryProductItems(IInventoryApi& inventoryApi);

  bool HasTemplate(std::string_view templateName) const override {
    return FindTemplate(templateName);
  }
  std::optional<ItemIds> PredictAddition(const ItemAmount& items) override;
  void RevertAddition(const ItemAmount& items, const ItemIds& predicted) override;
  ItemIds GenerateItemIds(const ItemAmount& items) override;
  void Confirm() override { Fetch(); }
  void ShowGranted(const ItemAmount& items, const ItemIds& ids) override;

 private:
  const IReadOnlyItemTemplate* FindTemplate(std::string_view templateName) const;
  // The player's one stack of a template, if it is stackable and there is one.
  const IReadOnlyItem* FindStack(const IReadOnlyItemTemplate& itemTemplate) const;
  void Fetch();

  IInventoryApi& _inventoryApi;
};

}  // namespace tessary::economy
