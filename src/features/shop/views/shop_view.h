// A whole shop: one section for each of the catalogue's, and the flight of what was bought. It
// knows nothing of paying. The template ShopList is one in the game's look.
#pragma once

#include "app/shell/transactions/transaction.h"
#include "app/ui/items/animatable_item_view.h"
#include "features/shop/free_currency/free_currency_view.h"
#include "features/shop/views/ad_free_views.h"
#include "features/shop/views/shop_view_section.h"
#include "platform/engine/draw/box.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary::shop {

class ShopView final : public Component {
 public:
  // Replaces the sections within the frame, so a redraw neither flickers nor moves the list.
  void Setup(const ShopCatalogData& catalog, TimeSpan adFreeTime);
  // Empties the shop.
  void Dispose();

  // Says over the tile what the purchase brought and what it took (under the counter when there
  // is no tile), and flies each item to its counter, which it releases on landing. Ends when all
  // have arrived, or at once without a place to fly from.
  Task<> AnimatePurchase(TransactionResult result, const RectTransform* from);

  FreeCurrencyView* GetFreeCurrencyView() const { return _freeCurrencyView.Get(); }

  Event<economy::ProductPtr, ShopProductView&> OnPurchase;
  Event<> OnClose;

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override { OnClose.Raise(); }

  std::vector<SceneObject*> TopRowOf(const ShopSectionData& section, TimeSpan adFreeTime);
  // Copies of the originals, one under the other, centred on `center` as a whole.
  void ShowStack(std::vector<std::pair<Handle<Box>, std::string>> signs, Vec2 center);
  // A word that rises from `at`, kept within the shop's window, and fades, beside the hidden
  // original, where no redraw reaches it.
  Task<> ShowSign(Handle<Box> original, Vec3 at, std::string text);

  // Hidden originals, which are copied beside themselves.
  Handle<AnimatableItemView> _itemView;
  // What a purchase took and what it brought.
  Handle<Box> _spentSign, _boughtSign;
  Handle<ShopViewSection> _sectionTemplate;
  // There is one of each, lent to the last section that asks for it.
  Handle<AdFreeInfoView> _adFreeInfoView;
  Handle<FreeCurrencyView> _freeCurrencyView;
  Handle<ScrollView> _scrollRect;
  std::vector<Handle<ShopViewSection>> _sections;
};

}  // namespace tessary::shop
