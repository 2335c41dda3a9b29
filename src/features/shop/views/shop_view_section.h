// One section of a shop: rows of product tiles, under whatever the shop puts on top.
#pragma once

#include "features/shop/catalogue/shop_catalog_data.h"
#include "features/shop/views/shop_product_view.h"

namespace tessary::shop {

class ShopViewSection final : public Component {
 public:
  // Takes the objects of the top row in as its children.
  void SetupSection(const ShopSectionData& section,
                    const std::vector<SceneObject*>& additionalTopRow);

  Event<economy::ProductPtr, ShopProductView&> OnPurchase;

  void Describe(Fields& f) override { f("RowTemplate", _rowTemplate); }

 private:
  void InstantiateProductView(const economy::ProductPtr& product, SceneObject& row);

  Handle<SceneObject> _rowTemplate;
};

}  // namespace tessary::shop
