#include "features/shop/views/shop_view.h"

#include <fmt/format.h>

#include <algorithm>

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
// How long a sign stays and how far it rises meanwhile, how far apart signs stack, and how far
// from its counter a sign begins when there is no tile to show it on. Canvas units.
constexpr Seconds kSignShown = 2.4s;
constexpr Seconds kSignFading = 0.5s;
constexpr float kSignRise = 24;
constexpr float kSignGap = 8;
constexpr float kSignMargin = 16;  // From the window's edges.
constexpr float kBelowCounter = 170;

// `rect` moved as little as it takes to lie within `bounds`, or centred on it where it is wider.
Vec2 Inside(const Rect& rect, const Rect& bounds) {
  Vec2 shift{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (rect.Size()[axis] >= bounds.Size()[axis])
      shift[axis] = bounds.Center()[axis] - rect.Center()[axis];
    else if (rect.Min[axis] < bounds.Min[axis])
      shift[axis] = bounds.Min[axis] - rect.Min[axis];
    else if (rect.Max[axis] > bounds.Max[axis])
      shift[axis] = bounds.Max[axis] - rect.Max[axis];
  }
  return shift;
}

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
  std::vector<std::string> bought;
  for (const CurrencyModelAmountPair& pair : result.ReceivedResources) {
    if (pair.CurrencyModel && pair.CurrencyModel->CurrencyInstance() && pair.Amount > 0)
      bought.push_back(Amount(pair));
  }
  // On a tile the signs stack over its picture, which no button shares a row with; without one,
  // what was spent shows under its counter.
  std::vector<std::pair<Handle<Box>, std::string>> signs;
  if (from && !bought.empty()) {
    signs.emplace_back(_boughtSign,
                       fmt::format(fmt::runtime(Terms::Current().Translate("shop_bought")),
                                   fmt::join(bought, ", ")));
  }
  for (const CurrencyModelAmountPair& pair : result.SpentResources) {
    if (!pair.CurrencyModel || !pair.CurrencyModel->CurrencyInstance() || pair.Amount <= 0)
      continue;
    if (from) {
      signs.emplace_back(_spentSign, "−" + Amount(pair));
      continue;
    }
    const Vec3 counter =
        AnimatableItemView::GetCurrencyTarget(pair.CurrencyModel->CurrencyInstance()->Currency());
    if (counter == Vec3{0}) continue;
    const float scale = _spentSign ? _spentSign->GetTransform().WorldScale().y : 1;
    ShowSign(_spentSign, counter - Vec3{0, kBelowCounter * scale, 0}, "−" + Amount(pair)).Forget();
  }
  if (!from) co_return;
  ShowStack(std::move(signs), from->WorldRect().Center());

  const Vec3 start = from->Position();
  std::vector<Task<>> flights;
  for (const CurrencyModelAmountPair& pair : result.ReceivedResources) {
    if (!pair.CurrencyModel) continue;
    if (!flights.empty()) co_await Delay(kItemInterval);
    flights.push_back(FlyToCounter(*_itemView, start, pair));
  }
  co_await WhenAll(std::move(flights));
}

void ShopView::ShowStack(std::vector<std::pair<Handle<Box>, std::string>> signs, Vec2 center) {
  float height = 0;
  for (const auto& [original, text] : signs) {
    if (original) height += original->GetTransform().WorldRect().Height();
  }
  const float scale = GetTransform().WorldScale().y;
  height += kSignGap * scale * static_cast<float>(signs.size() > 1 ? signs.size() - 1 : 0);
  float top = center.y + height / 2;
  for (auto& [original, text] : signs) {
    if (!original) continue;
    const float own = original->GetTransform().WorldRect().Height();
    ShowSign(original, Vec3{center.x, top - own / 2, 0}, std::move(text)).Forget();
    top -= own + kSignGap * scale;
  }
}

Task<> ShopView::ShowSign(Handle<Box> original, Vec3 at, std::string text) {
  if (!original) co_return;
  Box& sign = Clone(*original, original->Object().Parent());
  const Handle<Box> shown(sign);
  sign.Object().SetActive(true);
  if (Text* label = sign.Object().GetComponentInChildren<Text>()) label->SetText(std::move(text));
  // The distances are the canvas's, whatever the window's scale.
  const float rise = kSignRise * sign.GetTransform().WorldScale().y;
  sign.GetTransform().SetPosition(Vec3{Vec2{at}, sign.GetTransform().Position().z});
  // The whole sign stays within the shop's window as it rises, whatever the tile's place, and
  // within the column of its tiles where the window is wider than that.
  const float margin = kSignMargin * sign.GetTransform().WorldScale().y;
  Rect bounds = (_scrollRect ? _scrollRect->GetTransform() : GetTransform()).WorldRect();
  if (_scrollRect) {
    const Rect column = _scrollRect->Content().WorldRect();
    bounds.Min.x = std::max(bounds.Min.x, column.Min.x);
    bounds.Max.x = std::min(bounds.Max.x, column.Max.x);
  }
  bounds.Min += Vec2{margin};
  bounds.Max -= Vec2{margin, margin + rise};
  const Vec2 from =
      Vec2{sign.GetTransform().Position()} + Inside(sign.GetTransform().WorldRect(), bounds);
  sign.GetTransform().SetPosition(from);
  Tween::Move(shown, Vec3{from + Vec2{0, rise}, sign.GetTransform().Position().z}, kSignShown);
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
