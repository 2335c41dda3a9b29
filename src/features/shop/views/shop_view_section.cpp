/*
 * Lays a section's products out in rows cloned from a hidden template, beneath the objects lent
 * for the top. Each tile's purchase click is passed on through OnPurchase together with the tile,
 * so that the listener knows where it came from.
 */
#include "features/shop/views/shop_view_section.h"

#include "app/shell/currencies/product_config.h"
#include "platform/core/data/json.h"
#include "platform/core/text/strings.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::shop {

void ShopViewSection::SetupSection(const ShopSectionData& section,
                                   const std::vector<SceneObject*>& additionalTopRow) {
  SceneObject* rows = _rowTemplate->Parent();
  _rowTemplate->SetActive(false);
  for (SceneObject* object : additionalTopRow) {
    object->SetParent(rows);
    object->SetActive(true);
  }

  SceneObject* row = nullptr;
  int slotsUsed = 0;
  for (const economy::ProductPtr& product : section.Products) {
    // With 3 columns, 7 products make rows of 3, 3 and 1. A column count of zero or less gives
    // each product its own row.
    if (!row || slotsUsed >= section.SectionColumns) {
      row = &_rowTemplate->Clone(rows);
      row->SetActive(true);
      slotsUsed = 0;
    }
    ++slotsUsed;  // Whether or not the product has a tile.
    InstantiateProductView(product, *row);
  }
}

void ShopViewSection::InstantiateProductView(const economy::ProductPtr& product, SceneObject& row) {
  // Without config or a view key there is no tile, yet the slot stays counted, so that row ends up
  // with fewer tiles.
  if (!product->HasConfig()) return;
  const std::string key = FromJsonText<ProductConfig>(product->Config()).ProductViewKey;
  if (IsBlank(key)) return;

  auto& tile = AssetCatalog::Current().Instantiate<ShopProductView>(key, &row);
  tile.Object().SetName(product->Id());
  tile.Setup(product);
  tile.OnPurchaseClicked.Subscribe(
      *this, [this, &tile](const economy::ProductPtr& bought) { OnPurchase.Raise(bought, tile); });
}

}  // namespace tessary::shop
