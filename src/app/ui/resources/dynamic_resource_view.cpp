/*
 * Shows a balance that counts towards each new amount, and lets add-ons react to the change. Setup
 * binds the view to one currency model, whose two events both lead to RefreshAmountNow; that
 * raises OnCurrencyUpdated and starts Count. `_shown` is the number on display and `_target` the
 * one it is heading for. Dispose undoes the binding, and Setup calls it before making a new one.
 * The add-ons at the end answer with pulses and a haptic burst.
 */
#include "app/ui/resources/dynamic_resource_view.h"

#include <fmt/format.h>

#include "app/shell/currencies/tessary_currency_data.h"
#include "app/ui/common/ui_button.h"
#include "device/haptics/haptic_feedback_controller.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary {
namespace {

constexpr Seconds kPulseTime = 35ms;
constexpr Seconds kPulseGap = 25ms;
constexpr float kPulseScale = 1.05f;

}  // namespace

void DynamicResourceView::Setup(CurrencyModel& currencyModel, bool allowInput) {
  // Repeating the present model changes nothing, `allowInput` included, and leaves a running count
  // alone.
  if (_currencyModel == &currencyModel) return;
  // Looked up before Dispose, so that a model without an instance leaves the former binding
  // intact.
  const auto* instance = currencyModel.CurrencyInstance();
  if (!instance)
    return CDebug::LogError("The wallet has no " + currencyModel.GetCurrencyId(), this);

  Dispose();
  // Has to follow Dispose, which sets it to null.
  _currencyModel = &currencyModel;
  _amountChanges = instance->AmountChanged.Subscribe(*this, [this] { RefreshAmountNow(); });
  _modelUpdates =
      currencyModel.OnCurrencyModelUpdated.Subscribe(*this, [this] { RefreshAmountNow(); });
  SetupInput(allowInput);
  _autoRefreshEnabled = true;
  RegisterFlyTarget();
  // The visual balance can differ from the instance's amount. With both fields set to it, the next
  // refresh sees the difference and counts it.
  _shown = _target = currencyModel.VisualBalance();
  ResourceView::Setup(&instance->Currency(), _shown, false);
}

void DynamicResourceView::SetupInput(bool allowInput) {
  if (_inputIndicator) _inputIndicator->SetActive(allowInput);
  // Dropped in every case, so that no click is passed on once input is off.
  _clicks.Cancel();
  if (!_button) return;
  _button->SetEnabled(allowInput);
  if (allowInput)
    _clicks = _button->OnButtonClick.Subscribe(*this, [this] { OnViewClick.Raise(); });
}

void DynamicResourceView::RefreshAmountNow() {
  // A refresh that is refused leaves `_target` as it was, so the next one that is allowed still
  // finds the whole difference.
  if (!_currencyModel || !_autoRefreshEnabled || !_currencyModel->VisualCurrencyUpdateAllowed())
    return;
  const std::int64_t balance = _currencyModel->CurrencyInstance()->Amount();
  // Compares with the goal, not the number on display, so a second event for the same amount does
  // not restart the count.
  if (balance == _target) return;
  _target = balance;
  // Raised before Count overwrites `_shown`, so listeners get the number the count starts from.
  OnCurrencyUpdated.Raise(_shown, balance);
  // Restart cancels the count under way. If 100 to 200 is interrupted at 150 by a balance of 300,
  // the new count runs from 150 to 300.
  Count(_shown, balance, _counting.Restart()).Forget();
}

void DynamicResourceView::Dispose() {
  ResourceView::Dispose();
  _counting.Cancel();
  _amountChanges.Cancel();
  _modelUpdates.Cancel();
  _clicks.Cancel();
  if (_transformHandle && _transformTarget) _transformHandle->UnregisterTarget(*_transformTarget);
  _transformHandle.Reset();
  _currencyModel = nullptr;
}

void DynamicResourceView::Describe(Fields& f) {
  ResourceView::Describe(f);
  f("Button", _button)("InputIndicator", _inputIndicator);
  f("TransformTarget", _transformTarget)("UpdateTimer", _updateTimer);
}

void DynamicResourceView::RegisterFlyTarget() {
  const std::string& id = _currencyModel->GetCurrencyId();
  const auto* data = TessaryCurrencyData::Current().GetCurrencyData(id);
  // A view without a target, or a currency without data, goes without registration; only data with
  // an empty handle name is logged as an error.
  if (!data || !_transformTarget) return;
  if (data->TransformHandle.empty()) return CDebug::LogError("TransformHandle null in " + id, this);
  _transformHandle = TransformHandle::GetInstance(data->TransformHandle);
  _transformHandle->RegisterTarget(*_transformTarget);
}

Task<> DynamicResourceView::Count(std::int64_t from, std::int64_t to, CancellationToken token) {
  // The timer is both the pace and the share of the way that is counted; the rest is one jump.
  for (double progress = 0; _updateTimer > 0s && progress <= _updateTimer.count();) {
    // With a timer of 0.5 s and frames of 0.1 s, progress grows by 0.2 a frame. Counting from 0 to
    // 100 shows about 20, 40 and 60, then stops as 0.6 exceeds 0.5, and the last line shows 100.
    progress += MainLoop::Current().DeltaTime() / _updateTimer;
    Show(progress >= 1 ? to : from + static_cast<std::int64_t>((to - from) * progress));
    co_await NextFrame(token);
  }
  Show(to);
}

void DynamicResourceView::Show(std::int64_t amount) {
  _shown = amount;
  if (AmountText()) AmountText()->SetText(fmt::to_string(amount));
}

void DynamicResourceViewAddOn::OnEnable() {
  if (!_dynamicResourceView) _dynamicResourceView = RequireComponent<DynamicResourceView>();
  _updates =
      _dynamicResourceView->OnCurrencyUpdated.Subscribe(*this, [this] { OnCurrencyUpdated(); });
}

void DynamicResourceViewTweenAnim::OnCurrencyUpdated() {
  // This is the timer less 45 ms, and a pulse starts every 95 ms. A timer of 500 ms gives a limit
  // of 455 ms and five pulses, the last starting at 380 ms.
  const Seconds limit = _dynamicResourceView->UpdateTimer() - 2 * kPulseTime + kPulseGap;
  // Pulses left from an earlier update would otherwise pull at the same scale as the new ones.
  Tween::KillAll(*this);
  Sequence pulses(*this);
  for (Seconds elapsed{0}; elapsed < limit; elapsed += 2 * kPulseTime + kPulseGap) {
    pulses.Append(Tween::Scale(Object(), kPulseScale, kPulseTime));
    pulses.Append(Tween::Scale(Object(), 1.0f, kPulseTime)).Wait(kPulseGap);
  }
}

// Gives one burst for each announced change, however many steps the count takes.
void DynamicResourceViewHapticFeedback::OnCurrencyUpdated() {
  device::HapticFeedbackController::TriggerFeedbackStatic(device::FeedbackType::Burst,
                                                          device::FeedbackStrength::Medium);
}

}  // namespace tessary
