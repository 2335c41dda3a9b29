/*
 * Joins the tab's view to the models and popups and runs what follows a click. Buying a task hides
 * the menu, records the task, has the view play its appearance and opens the task popup again.
 * When the reward popup closes instead, an end animation leads to the continue button, and from
 * there to the next area, a forced update or the end of content. Much of this runs in callbacks
 * and coroutines, so what one step hides or locks is often given back by a later one.
 */
#include "menu/renovation/tab/renovation_meta_controller.h"

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "menu/force_update/local_force_update.h"
#include "menu/league/vip_league_controller.h"
#include "menu/like_us/like_us_controller.h"
#include "menu/renovation/location/location_templates.h"
#include "menu/tabs/menu_controller.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

// The pause between asking the task popup to close and starting the animation of the bought task.
constexpr Seconds kCloseBeforeAnimation = 100ms;

}  // namespace

RenovationMetaController::RenovationMetaController(
    RenovationMetaView& view, LocationsController& locations, DestinationsController& destinations,
    device::AudioCenterController& audio, TaskPopupController& taskPopup,
    RewardPopupController& rewardPopup, NoMoreLocationsPopupController& noMoreLocationsPopup,
    NewAreaUnlockedPopupController& newAreaPopup, MenuView& menuView,
    economy::IWalletStorage& walletStorage, TasksModel& tasksModel,
    PlayButtonModel& playButtonModel, VipLeagueController& vipController, VipLeagueModel& vipModel,
    const PreGameApplicationSetting& preGame, CoreMetaProgressionUserStateModel& progression,
    CoreMetaController& coreMeta, UserStateController& userStateController,
    LikeUsOnSocialController& likeUs, WelcomeBackController& /*welcomeBack*/,
    TasksController& tasks, LocalForceUpdateController& forceUpdate,
    const TessaryWalletWrapper& walletWrapper, MetaPopupSchedulerSystem& popupScheduler,
    AsyncGamesModel& asyncGames, AsyncGamesNavigationLayerController& asyncGamesController)
    : _view(view),
      _locationsController(locations),
      _destinationsController(destinations),
      _tasksController(tasks),
      _taskPopupController(taskPopup),
      _rewardPopupController(rewardPopup),
      _noMoreLocationsPopupController(noMoreLocationsPopup),
      _newAreaUnlockedPopupController(newAreaPopup),
      _menuView(menuView),
      _coreMetaController(coreMeta),
      _vipLeagueModel(vipModel),
      _progression(progression),
      _userStateController(userStateController),
      _vipLeagueController(vipController),
      _localForceUpdateController(forceUpdate),
      _metaPopupSchedulerSystem(popupScheduler),
      _asyncGamesController(asyncGamesController) {
  // A player who left the game between the last area and the league gets the league now.
  const LocationConfig* current = locations.CurrentLocation();
  const bool contentEnded =
      destinations.CompletedAllDestinations() || !current || current->ComingSoon;
  // An empty list also counts as completed, so without the second test a player whose destinations
  // are not loaded would be given a league. This comes before the view's setup, which picks its
  // look by whether a league exists.
  if (contentEnded && !destinations.GetAllDestinations().empty()) vipModel.TryCreateNewLeague();

  // The welcome-back gift offers itself as its controller is made, which the scope's queue does
  // before this one.
  view.Setup({.TasksModel = tasksModel,
              .PlayButtonModel = playButtonModel,
              .VipLeagueModel = vipModel,
              .WalletStorage = walletStorage,
              .PreGameSetting = preGame,
              .Progression = progression,
              .LocationsController = locations,
              .DestinationsController = destinations,
              .Audio = audio,
              .WalletWrapper = walletWrapper,
              .AsyncGamesEnabled = asyncGames.IsEnabled(),
              .AsyncGames = &asyncGames});
  likeUs.UpdateLikeUsOnFacebookState();
  if (!destinations.CompletedAllDestinations() && !vipModel.ActiveLeagueExists() && current)
    view.SetCurrentLocation(*current);

  view.PlayButtonClicked.Subscribe(*this,
                                   [this] { _coreMetaController.LoadCoreWithRandomOpponent(); });
  view.TaskButtonClicked.Subscribe(*this, &RenovationMetaController::ShowTaskPopup);
  view.VipButtonClicked.Subscribe(*this, &RenovationMetaController::VipButtonClicked);
  view.ContinueButtonClicked.Subscribe(*this, [this] { AnimationContinueClicked().Forget(); });
  view.AsyncActiveGamesButtonClicked.Subscribe(
      *this, [this] { AsyncActiveGamesButtonClicked().Forget(); });
  locations.CurrentLocationChanged.Subscribe(*this, [this](const LocationConfig*, bool forced) {
    // Only a jump redraws the scene at once. After ordinary progress the old area stays until the
    // player has pressed continue.
    if (forced) ShowLocationOrEndOfContent();
  });
  vipController.ClosedNewAreaPopup.Subscribe(*this, [this] {
    // The league look goes first, because the next call may end in EndOfContent, which puts it on
    // again.
    _view->DisableVip();
    ShowLocationOrEndOfContent();
  });
}

Task<> RenovationMetaController::AsyncActiveGamesButtonClicked() {
  const AsyncGamesListResult result =
      co_await _asyncGamesController.Setup().AddToFlow<AsyncGamesListResult>();
  // Without a game: a new one.
  if (result) _coreMetaController.LoadCoreWithAsyncGame(result->AsyncGame);
}

// A place that is still to come has no scenery to show.
void RenovationMetaController::ShowLocationOrEndOfContent() {
  const LocationConfig* location = _locationsController.CurrentLocation();
  if (location && !location->ComingSoon && !_destinationsController.CompletedAllDestinations()) {
    _view->SetCurrentLocation(*location);
  } else {
    EndOfContent();
  }
}

void RenovationMetaController::VipButtonClicked() {
  _vipLeagueController
      .Setup({.OnClose =
                  [view = _view] {
                    // The callback holds the view's handle rather than this class, and does
                    // nothing if the view is gone by then.
                    if (view) view->AnimateVipBackgroundToOrigPos();
                  },
              .OnVipEndNoNewLocationConfig = [this] { EndOfContent(); }})
      .AddToFlow()
      .Forget();
}

// Each showing gets fresh data. The purchase event of the previous one is let go first, so that a
// late click there cannot buy anything.
void RenovationMetaController::ShowTaskPopup() {
  if (_taskPopupData) _taskPopupData->PurchaseTask.Unsubscribe(*this);
  _taskPopupData = std::make_shared<TaskPopupViewData>();
  _taskPopupData->RewardPopupController = &_rewardPopupController;
  _taskPopupData->RewardPopupClosed.Subscribe(*this, &RenovationMetaController::RewardPopupClosed);
  _taskPopupData->PurchaseTask.Subscribe(*this, [this](const TasksConfig& task) {
    // One popup leads to one purchase at most: both subscriptions end before it starts, and
    // ShowTaskPopup makes new ones after the animation.
    _taskPopupData->RewardPopupClosed.Unsubscribe(*this);
    _taskPopupData->PurchaseTask.Unsubscribe(*this);
    PurchaseTask(task).Forget();
  });
  _taskPopupController.Setup(_taskPopupData).AddToFlow().Forget();
}

void RenovationMetaController::HideMenuAndHud() {
  _view->HideHud();
  _menuView->HideMenu();
}

void RenovationMetaController::ShowMenuAndHud() {
  _view->ShowHud();
  _menuView->ShowMenu();
}

// The task is taken by value, as it is still needed after the delay, when the popup's reference
// may no longer hold.
Task<> RenovationMetaController::PurchaseTask(TasksConfig task) {
  // Held until the animation's callback releases it. An early return added in between would leave
  // the scheduler locked and the menu hidden.
  _metaPopupSchedulerSystem.RequestLock();
  HideMenuAndHud();
  // Recorded before the animation, so that the popup opened in the callback already offers the
  // next task.
  _tasksController.SetTaskComplete(task.Id, false);
  _taskPopupController.CloseView();
  co_await Delay(kCloseBeforeAnimation);
  _view->SetTaskAsComplete(task, [this] {
    ShowTaskPopup();
    ShowMenuAndHud();
    _metaPopupSchedulerSystem.ReleaseLock();
  });
}

// The menu and HUD stay hidden through the end animation; the flow behind the continue button
// brings them back.
void RenovationMetaController::RewardPopupClosed() {
  if (_taskPopupData) _taskPopupData->RewardPopupClosed.Unsubscribe(*this);
  HideMenuAndHud();
  _view->StartEndAnimation([view = _view] {
    if (view) view->ShowContinue();
  });
}

// Takes the current location as the area to open, so the finished one must have been counted
// before the button is pressed. The end of content is ruled out first, then an area that this
// build has no template for, and only then is the new area announced.
Task<> RenovationMetaController::AnimationContinueClicked() {
  _view->HideContinue();
  const LocationConfig* location = _locationsController.CurrentLocation();
  if ((location && location->ComingSoon) || _destinationsController.CompletedAllDestinations() ||
      !location) {
    EndOfContent();
    co_return;
  }
  const LocationConfig next = *location;
  if (!IsLocationTemplateAvailable(next)) {
    // Only an update of the game can go on from here.
    _localForceUpdateController.AddToFlow().Forget();
    co_return;
  }
  co_await _newAreaUnlockedPopupController.Setup().AddToFlow();
  // Looked up again rather than kept from before the popup, as the player's place may have changed
  // while it was open.
  if (const LocationConfig* current = _locationsController.CurrentLocation())
    _view->SetCurrentLocation(*current);
  ShowMenuAndHud();
}

// The league is created first, because EnableVipLeague chooses the buttons by whether one exists.
// The look changes once the popup is done, whereas the user state is written without waiting for
// that.
void RenovationMetaController::EndOfContent() {
  _vipLeagueModel.TryCreateNewLeague();
  _noMoreLocationsPopupController.AddToFlow()
      .Then(*this,
            [this] {
              _view->EnableVipLeague();
              ShowMenuAndHud();
            })
      .Forget();
  _userStateController.WritePlayerUserState(_progression, true);
}

}  // namespace tessary::menu
