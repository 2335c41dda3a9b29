/*
 * Slides the two counters in and out of sight and binds them to currencies. Each model event is
 * first noted in the slots as the latest wish, and a task per slot then carries it out. A newer
 * wish cancels the slot's unfinished task and starts another.
 */
#include "app/ui/top_bar/top_bar_view.h"

#include "app/ui/resources/dynamic_resource_view.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kAnimTime = 0.25s;
constexpr float kActivePosY = 0;
constexpr float kInactivePosY = 225;

}  // namespace

void TopBarView::Describe(Fields& f) {
  f("CurrencyView01", _slots[0].Counter)("CurrencyView02", _slots[1].Counter);
}

void TopBarView::Setup(const IReadOnlyTopBarModel& model) {
  for (Slot& slot : _slots) {
    slot.Counter->GetTransform().SetLocalPosition(Vec2{0, kInactivePosY});
    slot.Counter->OnViewClick.Subscribe(*this, [this] { OnCurrencyCounterClicked.Raise(); });
  }
  model.OnResourcesChanged.Subscribe(*this, [this](const auto& first, const auto& second) {
    // A new setup makes both slots visible, which undoes an earlier hiding.
    Request(_slots[0], first, true);
    Request(_slots[1], second, true);
  });
  model.OnVisibilityChanged.Subscribe(*this, [this](bool first, bool second) {
    // Asks again for the currency already wanted, which may not be bound yet.
    Request(_slots[0], _slots[0].Wanted, first);
    Request(_slots[1], _slots[1].Wanted, second);
  });
}

void TopBarView::OnDestroy() {
  for (Slot& slot : _slots) {
    if (slot.Counter) slot.Counter->Dispose();
  }
}

void TopBarView::Request(Slot& slot, TopBarViewResource resource, bool visible) {
  slot.Wanted = resource;
  slot.Visible = visible;
  SetupResourceView(&slot, slot.Change.Restart()).Forget();
}

Task<> TopBarView::SetupResourceView(Slot* slot, CancellationToken token) {
  // One layer's hide and the next one's show ask in the same frame; only the last is seen.
  co_await NextFrame(token);
  CurrencyModel* wanted = slot->Wanted.CurrencyModel;
  // The wait lasts as long as the slide, so the old currency is let go once its counter is out of
  // sight. If A gives way to B and A is asked for again within 0.25 s, `Bound` is still A and the
  // counter just slides back.
  if (slot->Bound && slot->Bound != wanted) {
    Slide(*slot, false);
    co_await Delay(kAnimTime, token);
    slot->Counter->Dispose();
  }
  slot->Bound = wanted;
  if (wanted) slot->Counter->Setup(*wanted, slot->Wanted.OpenMiniShopOnInput);
  Slide(*slot, wanted && slot->Visible);
}

void TopBarView::Slide(Slot& slot, bool intoView) {
  // An earlier slide would go on pulling the same counter towards its own goal.
  slot.Move.Kill();
  slot.Move =
      Tween::LocalMove(slot.Counter, Axis::Y, intoView ? kActivePosY : kInactivePosY, kAnimTime);
}

}  // namespace tessary
