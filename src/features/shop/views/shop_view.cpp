#include "features/shop/views/shop_view.h"

#include <fmt/format.h>

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/currency_models.h"
#include "features/shop/views/item_flight.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::shop {
namespace {

// The items of a bundle leave one after another, so that each can be read.
constexpr Seconds kItemInterval = 0.35s;
// How long a sign stays, how far it rises meanwhile, and how far from a counter or its tile it
// begins: under the counter, over the tile's picture.
constexpr Seconds kSignShown = 2.4s;
constexpr Seconds kSignFading = 0.5s;
constexpr float kSignRise = 40;
constexpr float kBelowCounter = 170;
constexpr float kAboveTile = 150;

// "5 Swaps", or "∞ 30 min Streak boost" for time.
std::string Amount(const CurrencyModelAmountPair& pair) {
  const economy::ICurrency& currency = pair.CurrencyModel->CurrencyInstance()->Currency();
  if (pair.IsTimed())
    return fmt::format("∞ {} min {}", pair.Amount, ICurrencyExtentions::GetName(currency));
  return fmt::format("{} {}", pair.Amount,
                     pair.Amount == 1 ? ICurrencyExtentions::GetName(currency)
                                      : ICurrencyExtentions::GetNamePlural(currency));
}

}  // namespace

void ShopView::Setup(const ShopCatalogData& catalog, TimeSpan adFreeTime) {
  Dispose();
  _sectionTemplate->Object().SetActive(false);
  for (const ShopSectionData& data : catalog.ShopSections.value()) {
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

Task<> ShopView::AnimatePurchase(TransactionResult result, const RectTransform* from) {
  for (const CurrencyModelAmountPair& pair : result.SpentResources) {
    if (!pair.CurrencyModel || !pair.CurrencyModel->CurrencyInstance() || pair.Amount <= 0)
      continue;
    const Vec3 counter =
        AnimatableItemView::GetCurrencyTarget(pair.CurrencyModel->CurrencyInstance()->Currency());
    if (counter == Vec3{0}) continue;
    ShowSign(_spentSign, counter, -kBelowCounter, "−" + Amount(pair)).Forget();
  }
  std::vector<std::string> bought;
  for (const CurrencyModelAmountPair& pair : result.ReceivedResources) {
    if (pair.CurrencyModel && pair.CurrencyModel->CurrencyInstance() && pair.Amount > 0)
      bought.push_back(Amount(pair));
  }
  if (!from) co_return;
  const Vec3 start = from->Position();
  if (!bought.empty()) {
    ShowSign(_boughtSign, start, kAboveTile,
             fmt::format(fmt::runtime(Terms::Current().Translate("shop_bought")),
                         fmt::join(bought, ", ")))
        .Forget();
  }
  std::vector<Task<>> flights;
  for (const CurrencyModelAmountPair& pair : result.ReceivedResources) {
    if (!pair.CurrencyModel) continue;
    if (!flights.empty()) co_await Delay(kItemInterval);
    flights.push_back(FlyToCounter(*_itemView, start, pair));
  }
  co_await WhenAll(std::move(flights));
}

Task<> ShopView::ShowSign(Handle<Box> original, Vec3 at, float lift, std::string text) {
  if (!original) co_return;
  Box& sign = Clone(*original, original->Object().Parent());
  const Handle<Box> shown(sign);
  sign.Object().SetActive(true);
  if (Text* label = sign.Object().GetComponentInChildren<Text>()) label->SetText(std::move(text));
  // The distances are the canvas's, whatever the window's scale.
  const float scale = sign.GetTransform().WorldScale().y;
  const Vec3 from = at + Vec3{0, lift * scale, 0};
  sign.GetTransform().SetPosition(from);
  Tween::Move(shown, from + Vec3{0, kSignRise * scale, 0}, kSignShown);
  co_await Delay(kSignShown - kSignFading);
  if (!shown) co_return;
  Tween::Fade(shown, 0, kSignFading);
  if (Text* label = shown->Object().GetComponentInChildren<Text>())
    Tween::Fade(*label, 0, kSignFading);
  co_await Delay(kSignFading);
  if (shown) shown->Object().Destroy();
}

void ShopView::OnEnable() {
  if (_scrollRect) _scrollRect->SetOffset(0);
}

void ShopView::Describe(Fields& f) {
  f("ItemView", _itemView)("SpentSign", _spentSign)("BoughtSign", _boughtSign)(
      "SectionTemplate", _sectionTemplate)("ScrollRect", _scrollRect);
  f("AdFreeInfoView", _adFreeInfoView)("FreeCurrencyView", _freeCurrencyView);
}

}  // namespace tessary::shop
