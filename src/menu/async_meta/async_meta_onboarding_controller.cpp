#include "menu/async_meta/async_meta_onboarding_controller.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_config.h"
#include "app/shell/language/script_localization.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

constexpr std::string_view kNewGameButton = "NewGameButton";
// Of the hole, in heights of the screen.
constexpr float kRadius = 0.03f;
constexpr float kPadding = 0.015f;

}  // namespace

AsyncMetaOnboardingController::AsyncMetaOnboardingController(
    MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
    const CoreMetaController& coreMeta, const UIFlowModel& flow,
    const ICollectionMessagesController& collectionMessages,
    const AsyncGamesConfig& asyncGamesConfig)
    : _view(view),
      _popupScheduler(popupScheduler),
      _flow(flow),
      _collectionMessages(collectionMessages),
      _asyncGamesConfig(asyncGamesConfig) {
  if (!coreMeta.ShowAsyncMetaOnboarding()) {
    view.DestroyView();
    return;
  }
  StartOnboardingFlow(_steps.Token()).Forget();
}

Task<> AsyncMetaOnboardingController::StartOnboardingFlow(CancellationToken token) {
  // The rewards of the game just played are collected first.
  co_await WaitUntil([this] { return _collectionMessages.MessagesLeft() < 1; }, token);
  if (!_view) co_return;
  _popupScheduler.RequestLock();
  _holdsLock = true;
  // A popup that was open already, such as a gift, is closed first.
  co_await WaitUntil([this] { return _flow.StackIsEmpty(); }, token);
  _view->Setup();
  _view->SetBlocking(true);
  _view->OnAnyClick.Subscribe(*this, [this] { OnAnyClick(); });

  co_await Delay(0.25s, token);
  _view->SetOverlayActive(true);
  co_await Delay(0.75s, token);
  _view->SetRectTransformActive(true, kNewGameButton, kRadius, kPadding);
  co_await Delay(0.5s, token);
  // Higher up where the games fill the lower half of the tab.
  const float position = _asyncGamesConfig.Settings().ShowAsyncGamesInMetaScrollView ? 1 : 0;
  _view->SetDialogueActive(
      {.Active = true,
       .Position = position,
       .Text = Terms::Current().Translate(ScriptTerms::meta_onboarding_well_done)});
}

void AsyncMetaOnboardingController::OnAnyClick() {
  if (_collectionMessages.MessagesLeft() > 0) return;
  if (UIButton* button = _view->TargetUnderPointer(kNewGameButton)) {
    OnboardingCompleted().Forget();
    button->FakeClick();
  }
}

Task<> AsyncMetaOnboardingController::OnboardingCompleted() {
  if (!_view) co_return;
  _steps.Cancel();
  _view->OnAnyClick.Unsubscribe(*this);
  _view->SetOverlayActive(false);
  _view->SetDialogueActive({});
  _view->SetRectTransformActive(false, "None", kRadius, 0.01f);
  // The touch that pressed the button must not reach it a second time.
  co_await NextFrame();
  _view->SetBlocking(false);
  co_await Delay(1s);
  _view->DestroyView();
  ReleaseLock();
}

void AsyncMetaOnboardingController::ReleaseLock() {
  if (std::exchange(_holdsLock, false)) _popupScheduler.ReleaseLock();
}

}  // namespace tessary::menu
