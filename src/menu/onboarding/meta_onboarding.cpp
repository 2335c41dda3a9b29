/*
 * Decides on construction whether the player is due a hint, and if so leads the view through it in
 * timed steps. The controller picks the kind of hint and starts RunFlow, which waits for the
 * screen to be free, blocks touches, darkens the screen, opens a hole around one button and
 * explains it. A tap on either button cancels the steps still to come, closes the overlay and
 * passes the press on. The popup scheduler's lock is held from the start of RunFlow until the view
 * has been destroyed or the flow is disposed.
 */
#include "menu/onboarding/meta_onboarding.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/language/script_localization.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "menu/renovation/progress/tasks_model.h"
#include "platform/core/async/waits.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/input/input.h"

namespace tessary::menu {
namespace {

using Target = MetaOnboardingRectTransformType;

// Of the hole, in heights of the screen.
constexpr float kRadius = 0.03f;
// On a screen 2000 pixels high the radius is 60 pixels, this padding 30 and the closing padding
// 20.
constexpr float kPadding = 0.015f;
constexpr float kClosingPadding = 0.01f;

}  // namespace

// These strings tie the enum to the overlay, which asks for its targets by name. GetRectTransform
// compares against the same function, so a renamed target still matches.
std::string_view NameOf(MetaOnboardingRectTransformType target) {
  switch (target) {
    case Target::TaskButton:
      return "TaskButton";
    case Target::NewGameButton:
      return "NewGameButton";
    case Target::None:
      break;
  }
  return "None";
}

UIButton* MetaOnboardingView::ButtonOf(MetaOnboardingRectTransformType target) const {
  if (target == Target::TaskButton) return _taskButton.Get();
  return target == Target::NewGameButton ? _newGameButton.Get() : nullptr;
}

RectTransform* MetaOnboardingView::GetRectTransform(std::string_view target) {
  // None is left out on purpose of the search: its name, which is passed when the hole closes,
  // ends in null like an unknown name does.
  for (const Target known : {Target::TaskButton, Target::NewGameButton}) {
    if (target != NameOf(known)) continue;
    const UIButton* button = ButtonOf(known);
    return button ? &button->GetTransform() : nullptr;
  }
  return nullptr;
}

// Reads the pointer as it is now, so it has to be called while the tap is being handled. A button
// that is inactive or disabled counts as missed.
UIButton* MetaOnboardingView::TargetUnderPointer(MetaOnboardingRectTransformType target) const {
  UIButton* button = ButtonOf(target);
  const bool hit = button && button->IsActiveAndEnabled() &&
                   ScreenRectOf(button->Object()).Contains(Input::Current().PointerPosition());
  return hit ? button : nullptr;
}

void MetaOnboardingView::Describe(Fields& f) {
  OnboardingView::Describe(f);
  f("TaskButton", _taskButton)("NewGameButton", _newGameButton)("InputBlocker", _inputBlocker);
}

MetaOnboardingFlow::MetaOnboardingFlow(MetaOnboardingView& view,
                                       MetaPopupSchedulerSystem& popupScheduler,
                                       const UIFlowModel& flow)
    : _view(view), _popupScheduler(popupScheduler), _flow(flow) {}

Task<> MetaOnboardingFlow::RunFlow(Hint hint, CancellationToken token) {
  // Requested before the first wait, so the lock also covers the time until the stack is empty.
  _popupScheduler.RequestLock();
  _holdsLock = true;
  // The result of the last game, or a gift, comes first.
  co_await WaitUntil([this] { return _flow.StackIsEmpty(); }, token);
  _view->Setup();
  _view->SetBlocking(true);
  // Subscribed before the delays, so a tap can end the hint before the hole is open. Counted from
  // the empty stack, the overlay comes at 0.25 s, the hole at 1 s and the text at 1.5 s.
  _view->OnAnyClick.Subscribe(*this, [this] { OnAnyClick(); });

  co_await Delay(0.25s, token);
  _view->SetOverlayActive(true);
  co_await Delay(0.75s, token);
  _view->SetRectTransformActive(true, NameOf(hint.Target), kRadius, kPadding);
  co_await Delay(0.5s, token);
  _view->SetDialogueActive({.Active = true,
                            .Position = hint.BubblePosition,
                            .Text = Terms::Current().Translate(hint.TextTerm)});
}

// Either button ends the hint, whichever one it points at and however far it has come.
void MetaOnboardingFlow::OnAnyClick() {
  if (!TakesTaps()) return;
  // A tap that hits neither button falls through both tests and leaves the hint standing.
  if (_view->TargetUnderPointer(Target::TaskButton)) return OnTaskButtonClick();
  if (_view->TargetUnderPointer(Target::NewGameButton)) OnNewGameButtonClick();
}

void MetaOnboardingFlow::OnTaskButtonClick() {
  // Not awaited: closing takes more than a second, and the press should not be held up that long.
  // The button is pressed in code because the input blocker keeps the touch itself from it.
  OnboardingCompleted().Forget();
  _view->TaskButton()->FakeClick();
}

void MetaOnboardingFlow::OnNewGameButtonClick() {
  OnboardingCompleted().Forget();
  _view->NewGameButton()->FakeClick();
}

Task<> MetaOnboardingFlow::OnboardingCompleted() {
  if (!_view) co_return;
  // Stops RunFlow at whichever delay it has reached; otherwise it would go on to open the hole or
  // the text after they were closed here. The waits below take no token, so this does not stop the
  // closing itself.
  _steps.Cancel();
  // Keeps a second tap during the closing from completing the hint twice.
  _view->OnAnyClick.Unsubscribe(*this);
  _view->SetOverlayActive(false);
  _view->SetDialogueActive({});
  _view->SetRectTransformActive(false, NameOf(Target::None), kRadius, kClosingPadding);
  // The touch that pressed the button must not reach it a second time.
  co_await NextFrame();
  _view->SetBlocking(false);
  // Leaves the overlay a second to close before its view is destroyed.
  co_await Delay(1s);
  _view->DestroyView();
  ReleaseLock();
}

void MetaOnboardingFlow::ReleaseLock() {
  // Both the end of the hint and Dispose come here. The exchange clears the flag first, so a lock
  // that was requested once is released once, and none is released if RunFlow never took it.
  if (std::exchange(_holdsLock, false)) _popupScheduler.ReleaseLock();
}

MetaOnboardingController::MetaOnboardingController(
    MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
    const CoreMetaController& coreMeta, const UIFlowModel& flow, const TasksController& tasks,
    const TessaryWalletWrapper& wallet, const CoreMetaProgressionUserStateModel& progression)
    : MetaOnboardingFlow(view, popupScheduler, flow) {
  // The renovation hint goes first, but only if the player can pay for the current task, since it
  // points at the task button. If not, the async hint still gets its chance; when neither is due,
  // the view is destroyed and no lock is requested.
  if (coreMeta.ShowRenovationMetaOnboarding() && CanAffordMetaOnboarding(tasks, wallet)) {
    _onboardingType = OnboardingType::RenovationMeta;
  } else if (coreMeta.ShowAsyncMetaOnboarding() && !progression.IsFirstLaunch()) {
    _onboardingType = OnboardingType::Async;
  } else {
    view.DestroyView();
    return;
  }
  StartOnboardingFlow(_steps.Token()).Forget();
}

bool MetaOnboardingController::CanAffordMetaOnboarding(const TasksController& tasks,
                                                       const TessaryWalletWrapper& wallet) {
  const TasksConfig* task = tasks.GetCurrentTask();
  const economy::IReadOnlyCurrencyInstance* coins = wallet.GetCurrencyInstance("Coin");
  // No current task or no coin balance means no. The exact price is enough: 100 coins pay for a
  // cost of 100, 99 do not.
  return task && coins && coins->Amount() >= task->Cost.Amount;
}

Task<> MetaOnboardingController::StartOnboardingFlow(CancellationToken token) {
  switch (_onboardingType) {
    case OnboardingType::RenovationMeta:
      return StartRenovationMetaFlow(token);
    case OnboardingType::Async:
      return StartAsyncOnboardingFlow(token);
    case OnboardingType::None:
      break;
  }
  // Only None gets here, and the constructor returns before starting a flow for it.
  return {};
}

Task<> MetaOnboardingController::StartRenovationMetaFlow(CancellationToken token) {
  return RunFlow({Target::TaskButton, "meta_onboarding_task_list", -1}, token);
}

Task<> MetaOnboardingController::StartAsyncOnboardingFlow(CancellationToken token) {
  return RunFlow({Target::NewGameButton, ScriptTerms::meta_onboarding_well_done, 0}, token);
}

}  // namespace tessary::menu
