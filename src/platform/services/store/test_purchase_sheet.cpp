#include "platform/services/store/test_purchase_sheet.h"

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {

void TestPurchaseSheetView::Describe(Fields& f) {
  f("Panel", _panel)("Product", _product)("Price", _price)("Buy", _buy)("Cancel", _cancel);
}

Task<bool> TestPurchaseSheetView::Ask(StoreProduct product) {
  const std::string* title = Terms::Current().Find("store_" + product.Id);
  _product->SetText(title ? *title : product.Id);
  _price->SetText(product.LocalizedPriceString);
  Tween::PunchScale(_panel, Vec2{0.02f}, 0.25s);
  co_return co_await WhenAny(_buy->Clicked.Next(*this), _cancel->Clicked.Next(*this)) == 0;
}

Task<bool> TestPurchaseSheet::Ask(StoreProduct product) {
  const Handle view =
      AssetCatalog::Current().Instantiate<TestPurchaseSheetView>("TestPurchaseSheet");
  view->Object().KeepAcrossScenes();
  EventSystem::Current().SetSystemSheet(view->Object());
  const bool buys = co_await view->Ask(std::move(product));
  view->Object().Destroy();
  co_return buys;
}

}  // namespace tessary
