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

constexpr std::string_view kTaskButton = "TaskButton";
constexpr std::string_view kNewGameButton = "NewGameButton";
// Of the hole, in heights of the screen.
constexpr float kRadius = 0.03f;
constexpr float kPadding = 0.015f;

}  // namespace

UIButton* MetaOnboardingView::ButtonOf(std::string_view target) const {
  if (target == kTaskButton) return _taskButton.Get();
  return target == kNewGameButton ? _newGameButton.Get() : nullptr;
}

RectTransform* MetaOnboardingView::GetRectTransform(std::string_view target) {
  const UIButton* button = ButtonOf(target);
  return button ? &button->GetTransform() : nullptr;
}

UIButton* MetaOnboardingView::TargetUnderPointer(std::string_view target) const {
  UIButton* button = ButtonOf(target);
  const bool hit = button && button->IsActiveAndEnabled() &&
                   ScreenRectOf(button->Object()).Contains(Input::Current().PointerPosition());
  return hit ? button : nullptr;
}

void MetaOnboardingView::Describe(Fields& f) {
  OnboardingView::Describe(f);
  f("TaskButton", _taskButton)("NewGameButton", _newGameButton)("InputBlocker", _inputBlocker);
}

MetaOnboardingController::MetaOnboardingController(
    MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
    const CoreMetaController& coreMeta, const UIFlowModel& flow, const TasksController& tasks,
    const TessaryWalletWrapper& wallet, const CoreMetaProgressionUserStateModel& progression)
    : _view(view), _popupScheduler(popupScheduler), _flow(flow) {
  if (coreMeta.ShowRenovationMetaOnboarding() && CanAffordMetaOnboarding(tasks, wallet)) {
    StartOnboardingFlow({kTaskButton, "meta_onboarding_task_list", -1}, _steps.Token()).Forget();
  } else if (coreMeta.ShowAsyncMetaOnboarding() && !progression.IsFirstLaunch()) {
    StartOnboardingFlow({kNewGameButton, ScriptTerms::meta_onboarding_well_done, 0}, _steps.Token())
        .Forget();
  } else {
    view.DestroyView();
  }
}

bool MetaOnboardingController::CanAffordMetaOnboarding(const TasksController& tasks,
                                                       const TessaryWalletWrapper& wallet) {
  const TasksConfig* task = tasks.GetCurrentTask();
  const economy::IReadOnlyCurrencyInstance* coins = wallet.GetCurrencyInstance("Coin");
  return task && coins && coins->Amount() >= task->Cost.Amount;
}

Task<> MetaOnboardingController::StartOnboardingFlow(Hint hint, CancellationToken token) {
  _popupScheduler.RequestLock();
  _holdsLock = true;
  // The result of the last game, or a gift, comes first.
  co_await WaitUntil([this] { return _flow.StackIsEmpty(); }, token);
  _view->Setup();
  _view->SetBlocking(true);
  _view->OnAnyClick.Subscribe(*this, [this] { OnAnyClick(); });

  co_await Delay(0.25s, token);
  _view->SetOverlayActive(true);
  co_await Delay(0.75s, token);
  _view->SetRectTransformActive(true, hint.Target, kRadius, kPadding);
  co_await Delay(0.5s, token);
  _view->SetDialogueActive({.Active = true,
                            .Position = hint.BubblePosition,
                            .Text = Terms::Current().Translate(hint.TextTerm)});
}

void MetaOnboardingController::OnAnyClick() {
  for (const std::string_view target : {kTaskButton, kNewGameButton}) {
    if (UIButton* button = _view->TargetUnderPointer(target)) {
      OnboardingCompleted().Forget();
      return button->FakeClick();
    }
  }
}

Task<> MetaOnboardingController::OnboardingCompleted() {
  _steps.Cancel();
  _view->OnAnyClick.Unsubscribe(*this);
  _view->SetOverlayActive(false);
  _view->SetDialogueActive({});
  _view->SetRectTransformActive(false, "None", kRadius, kPadding);
  // The touch that pressed the button must not reach it a second time.
  co_await NextFrame();
  _view->SetBlocking(false);
  co_await Delay(1s);
  _view->DestroyView();
  ReleaseLock();
}

void MetaOnboardingController::ReleaseLock() {
  if (std::exchange(_holdsLock, false)) _popupScheduler.ReleaseLock();
}

}  // namespace tessary::menu
