/*
 * Starts the hint from its constructor when CoreMetaController asks for it, and destroys the view
 * otherwise. The flow is a chain of tasks: wait until no collection messages are left, check the
 * view, then pass the button, text and position to RunFlow. TakesTaps tests the same condition as
 * the wait.
 */
#include "menu/async_meta/async_meta_onboarding_controller.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_config.h"
#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {

AsyncMetaOnboardingController::AsyncMetaOnboardingController(
    MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
    const CoreMetaController& coreMeta, const UIFlowModel& flow,
    const ICollectionMessagesController& collectionMessages,
    const AsyncGamesConfig& asyncGamesConfig)
    : MetaOnboardingFlow(view, popupScheduler, flow),
      _collectionMessages(collectionMessages),
      _asyncGamesConfig(asyncGamesConfig) {
  if (!coreMeta.ShowAsyncMetaOnboarding()) {
    view.DestroyView();
    return;
  }
  _onboardingType = OnboardingType::Async;
  // Nobody awaits this task, so the token is what can stop it during the wait.
  StartOnboardingFlow(_steps.Token()).Forget();
}

Task<> AsyncMetaOnboardingController::StartOnboardingFlow(CancellationToken token) {
  // The rewards of the game just played are collected first.
  co_await WaitUntil([this] { return _collectionMessages.MessagesLeft() < 1; }, token);
  // The view may have been destroyed during the wait.
  if (_view) co_await StartAsyncOnboardingFlow(token);
}

Task<> AsyncMetaOnboardingController::StartAsyncOnboardingFlow(CancellationToken token) {
  // Higher up where the games fill the lower half of the tab.
  const float position = _asyncGamesConfig.Settings().ShowAsyncGamesInMetaScrollView ? 1 : 0;
  return RunFlow({MetaOnboardingRectTransformType::NewGameButton,
                  ScriptTerms::meta_onboarding_well_done, position},
                 token);
}

bool AsyncMetaOnboardingController::TakesTaps() const {
  // Asked afresh on each call, so messages that arrive after the wait block taps again.
  return _collectionMessages.MessagesLeft() < 1;
}

}  // namespace tessary::menu
