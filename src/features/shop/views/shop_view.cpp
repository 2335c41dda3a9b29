#include "features/shop/views/shop_view.h"

#include "features/shop/views/item_flight.h"
#include "platform/core/async/waits.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::shop {
namespace {

// The items of a bundle leave one after another, so that each can be read.
constexpr Seconds kItemInterval = 0.35s;

}  // namespace

void ShopView::Setup(const ShopCatalogData& catalog, TimeSpan adFreeTime) {
  Dispose();
  _sectionTemplate->Object().SetActive(false);
  for (const ShopSectionData& data : catalog.ShopSections) {
    ShopViewSection& section = Clone(*_sectionTemplate, _sectionTemplate->Object().Parent());
    _sections.emplace_back(section);
    const std::vector<SceneObject*> topRow = TopRowOf(data, adFreeTime);
    section.SetupSection(data, topRow);
    section.Object().SetActive(!topRow.empty() || !data.Products.empty());
    section.OnPurchase.Subscribe(*this,
                                 [this](const economy::ProductPtr& product, ShopProductView& tile) {
                                   OnPurchase.Raise(product, tile);
                                 });
  }
  Layout::RebuildNow(Object());
}

std::vector<SceneObject*> ShopView::TopRowOf(const ShopSectionData& section, TimeSpan adFreeTime) {
  std::vector<SceneObject*> row;
  if (section.DisplayFreeGems && _freeCurrencyView) row.push_back(&_freeCurrencyView->Object());
  if (section.DisplayAdFreeActive && _adFreeInfoView && adFreeTime > TimeSpan::Zero()) {
    _adFreeInfoView->Setup(adFreeTime);
    row.push_back(&_adFreeInfoView->Object());
  }
  return row;
}

void ShopView::Dispose() {
  // What was lent to a section must not go with it.
  for (Component* lent :
       std::initializer_list<Component*>{_freeCurrencyView.Get(), _adFreeInfoView.Get()}) {
    if (!lent) continue;
    lent->Object().SetActive(false);
    lent->Object().SetParent(&Object());
  }
  for (const auto& section : std::exchange(_sections, {})) section->Object().Destroy();
}

Task<> ShopView::AnimatePurchase(CurrencyModelAmounts received, const RectTransform* from) {
  if (!from) co_return;
  const Vec3 start = from->Position();
  std::vector<Task<>> flights;
  for (const CurrencyModelAmountPair& pair : received) {
    if (!pair.CurrencyModel) continue;
    if (!flights.empty()) co_await Delay(kItemInterval);
    flights.push_back(FlyToCounter(*_itemView, start, pair));
  }
  co_await WhenAll(std::move(flights));
}

void ShopView::OnEnable() {
  if (_scrollRect) _scrollRect->SetOffset(0);
}

void ShopView::Describe(Fields& f) {
  f("ItemView", _itemView)("SectionTemplate", _sectionTemplate)("ScrollRect", _scrollRect);
  f("AdFreeInfoView", _adFreeInfoView)("FreeCurrencyView", _freeCurrencyView);
}

}  // namespace tessary::shop
