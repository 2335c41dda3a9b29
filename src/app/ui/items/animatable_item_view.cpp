/*
 * Plays an item's flight to a target and decides when a held currency counter may move again. The
 * AnimateToPosition overloads fill in the missing positions and end in Fly, which places the item,
 * starts its clip and waits for the clip's length. One pointer remembers the held counter; the
 * clip's call, the end of Fly or the end of the view gives it back, whichever comes first. The
 * overload without a target needs a Setup with a currency before it.
 */
#include "app/ui/items/animatable_item_view.h"

#include <fmt/format.h>

#include <utility>

#include "app/shell/currencies/currency_models.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/ui/animations/transform_handle.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {

void AnimatableItemView::SetupHoldingCounter(const CurrencyModelAmountPair& pair) {
  Setup(pair);
  // Without a model, Setup has already logged the error and there is nothing to hold.
  if (pair.CurrencyModel) HoldCounter(*pair.CurrencyModel);
}

void AnimatableItemView::HoldCounter(CurrencyModel& model) {
  ReleaseOnLanding(model);
  // Given even when this item already holds the counter, since ReleaseOnLanding returns early then
  // and freezes nothing itself.
  model.AllowVisualCurrencyUpdate(false);
}

void AnimatableItemView::ReleaseOnLanding(CurrencyModel& model) {
  // Releasing and taking the same counter again would let it update in between.
  if (_heldCounter == &model) return;
  // An item holds one counter at a time, so the former one has to be let go here or nothing would
  // unfreeze it. The new one is kept as a plain pointer and must outlive the hold.
  ReleaseCounter();
  _heldCounter = &model;
  // Not OnDestroy, which an item that was never shown does not get.
  AtEnd([this] { ReleaseCounter(); });
}

Task<> AnimatableItemView::AnimateToPosition(bool disposeWhenDone, CancellationToken token) {
  if (_currency) return AnimateToPosition(*_currency, disposeWhenDone, std::move(token));
  // After Setup with a bare icon there may be no currency. The caller gets a finished task and
  // goes on at once.
  CDebug::LogError("Resource not set for item view " + Object().Name(), this);
  return Task<>::Resolved();
}

Task<> AnimatableItemView::AnimateToPosition(const economy::ICurrency& currency,
                                             bool disposeWhenDone, CancellationToken token) {
  // The target is read once, before the flight; a counter that moves later is not followed.
  return AnimateToPosition(GetCurrencyTarget(currency), disposeWhenDone, std::move(token));
}

Task<> AnimatableItemView::AnimateToPosition(Vec3 toPos, bool disposeWhenDone,
                                             CancellationToken token) {
  return AnimateToPosition(GetTransform().Position(), toPos, disposeWhenDone, std::move(token));
}

Task<> AnimatableItemView::AnimateToPosition(Vec3 fromPos, Vec3 toPos, bool disposeWhenDone,
                                             CancellationToken token) {
  // The flight ends with the view, which must not cancel whoever waits for it.
  return SuppressCancellation(Fly(fromPos, toPos, disposeWhenDone, std::move(token)));
}

Vec3 AnimatableItemView::GetCurrencyTarget(const economy::ICurrency& currency) {
  try {
    const auto* data = TessaryCurrencyData::Current().GetCurrencyData(currency.Id());
    // A currency without data gives the origin silently, while a missing handle or target is also
    // reported. The caller cannot tell the origin from a real position.
    if (!data) return Vec3{0};
    if (data->TransformHandle.empty()) {
      CrashReporter::LogException("No TransformHandle available for " + currency.Id());
    } else if (const auto* target = TransformHandle::GetInstance(data->TransformHandle).Target()) {
      return target->TargetTransform().Position();
    } else {
      CrashReporter::LogException("No TargetTransform available for " + currency.Id());
    }
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what());
  }
  return Vec3{0};
}

void AnimatableItemView::ResetAnimationClip() {
  if (!_animation || !_animation->Clip || !_animation->IsEnabled()) return;
  _animation->Clip->Sample(_animation->Object(), 0s);
}

void AnimatableItemView::RefreshCurrencyAmount() {
  // The counter is freed before the event, so listeners find it able to update.
  ReleaseCounter();
  OnAnimTrigger.Raise();
}

void AnimatableItemView::Describe(Fields& f) {
  ItemView::Describe(f);
  f("Animation", _animation)("AnimatablePosition", _animatablePosition);
}

void AnimatableItemView::DescribeMethods(ClipMethods& methods) {
  // The clip calls the method by this string, so it has to match the name used in the clip.
  methods("RefreshCurrencyAmount", [this] { RefreshCurrencyAmount(); });
}

void AnimatableItemView::PrepareFlight(Vec3 toPos) {
  if (_animatablePosition) _animatablePosition->SetupAnimation(toPos);
}

Task<> AnimatableItemView::Fly(Vec3 fromPos, Vec3 toPos, bool disposeWhenDone,
                               CancellationToken token) {
  try {
    // The throw is caught below, so a missing clip is reported and the counter is still released.
    if (!_animation->Clip) throw std::logic_error(Object().Name() + " has no clip to fly with");
    SetPosition(fromPos);
    // The target has to be set before Play, as the clip moves the item from its start.
    PrepareFlight(toPos);
    _animation->Play().Forget();
    // The wait, not the playback, sets how long the flight lasts. A cancelled token only cuts it
    // short: OnFlightEnded and the clean-up still follow.
    co_await SuppressCancellation(Delay(_animation->Clip->Length(), token));
    // After a long frame the wait is over before the clip has made its last calls.
    if (_animation->IsPlaying() && !token.IsCancellationRequested()) {
      co_await Yield(LoopTiming::LateUpdate);
    }
    OnFlightEnded();
  } catch (const std::exception& failure) {
    ReportFailure(failure.what(), this);
  }
  // Usually the clip has released the counter already. This covers a clip that never makes the
  // call and a flight that failed.
  ReleaseCounter();
  if (disposeWhenDone) Dispose();
}

void AnimatableItemView::ReleaseCounter() {
  // The pointer is emptied first, so further calls do nothing.
  if (CurrencyModel* model = std::exchange(_heldCounter, nullptr))
    model->AllowVisualCurrencyUpdate(true);
}

void AnimatableMultiplierItemView::Setup(Sprite icon, std::int64_t amount, int multiplier) {
  Setup(std::move(icon), amount);
  SetupMultiplier(multiplier);
}

void AnimatableMultiplierItemView::Setup(const economy::ICurrency* currency, std::int64_t amount,
                                         int multiplier) {
  Setup(currency, amount);
  SetupMultiplier(multiplier);
}

void AnimatableMultiplierItemView::SetupMultiplier(int multiplier) {
  // Kept even without a label, because UpdateAmountWithMultiplier needs it. An amount of 10 with
  // multiplier 3 shows "10" beside "x3" until the clip's call makes it "30"; _amount stays 10, so
  // a second call gives 30 again.
  _multiplier = multiplier;
  if (!_multiplierText) return;
  _multiplierText->Object().SetActive(multiplier > 1);
  _multiplierText->SetText(fmt::format("x{}", multiplier));
}

void AnimatableMultiplierItemView::Describe(Fields& f) {
  AnimatableItemView::Describe(f);
  f("MultiplierText", _multiplierText);
}

void AnimatableMultiplierItemView::DescribeMethods(ClipMethods& methods) {
  // Without the base's entry the clip could not release the counter on landing.
  AnimatableItemView::DescribeMethods(methods);
  methods("UpdateAmountWithMultiplier", [this] { UpdateAmountWithMultiplier(); });
}

}  // namespace tessary
