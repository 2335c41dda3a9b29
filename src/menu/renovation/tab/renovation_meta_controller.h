// The renovation tab's flows: buying a task and watching it appear, finishing an area and opening
// the next, and handing over to the league when the content runs out.
#pragma once

#include "menu/renovation/popups/area_popups.h"
#include "menu/renovation/popups/task_popup.h"
#include "menu/renovation/tab/renovation_meta_view.h"

namespace tessary {
class AsyncGamesModel;
class AsyncGamesNavigationLayerController;
class CoreMetaController;
class MetaPopupSchedulerSystem;
class UserStateController;
}  // namespace tessary

namespace tessary::menu {

class LikeUsOnSocialController;
class LocalForceUpdateController;
class MenuController;
class MenuView;
class VipLeagueController;
class WelcomeBackController;

// Most collaborators are held by reference and must outlive this object. The view and the menu are
// held by handles, which callbacks can copy and test, since an animation or a popup may finish
// after the view is gone.
class RenovationMetaController final : public Owner, public IDisposable {
 public:
  // Does the whole start-up: creates a league if one is due, sets up the view, and subscribes to
  // the view's events afterwards, so that nothing raised during setup starts a flow.
  RenovationMetaController(RenovationMetaView& view, LocationsController& locations,
                           DestinationsController& destinations,
                           device::AudioCenterController& audio, TaskPopupController& taskPopup,
                           RewardPopupController& rewardPopup,
                           NoMoreLocationsPopupController& noMoreLocationsPopup,
                           NewAreaUnlockedPopupController& newAreaPopup, MenuView& menuView,
                           economy::IWalletStorage& walletStorage, TasksModel& tasksModel,
                           PlayButtonModel& playButtonModel, VipLeagueController& vipController,
                           VipLeagueModel& vipModel, const PreGameApplicationSetting& preGame,
                           CoreMetaProgressionUserStateModel& progression,
                           CoreMetaController& coreMeta, UserStateController& userStateController,
                           LikeUsOnSocialController& likeUs, WelcomeBackController& welcomeBack,
                           TasksController& tasks, LocalForceUpdateController& forceUpdate,
                           const TessaryWalletWrapper& walletWrapper,
                           MetaPopupSchedulerSystem& popupScheduler, AsyncGamesModel& asyncGames,
                           AsyncGamesNavigationLayerController& asyncGamesController);

  // Nothing to release by hand: the members are references, handles and a shared pointer.
  void Dispose() override {}

 private:
  void ShowTaskPopup();
  // Runs from the purchase to the next showing of the popup, with other scheduled popups locked
  // out meanwhile.
  Task<> PurchaseTask(TasksConfig task);
  void RewardPopupClosed();
  Task<> AnimationContinueClicked();
  void EndOfContent();
  void VipButtonClicked();
  // For jumps and for the return from the league, where no new-area popup is shown; the continue
  // button has its own path.
  void ShowLocationOrEndOfContent();
  Task<> AsyncActiveGamesButtonClicked();
  void ShowMenuAndHud();
  // Each call needs a later ShowMenuAndHud, often from a callback, or the player is left without a
  // menu.
  void HideMenuAndHud();

  Handle<RenovationMetaView> _view;
  LocationsController& _locationsController;
  DestinationsController& _destinationsController;
  TasksController& _tasksController;
  TaskPopupController& _taskPopupController;
  RewardPopupController& _rewardPopupController;
  NoMoreLocationsPopupController& _noMoreLocationsPopupController;
  NewAreaUnlockedPopupController& _newAreaUnlockedPopupController;
  Handle<MenuView> _menuView;
  CoreMetaController& _coreMetaController;
  VipLeagueModel& _vipLeagueModel;
  CoreMetaProgressionUserStateModel& _progression;
  UserStateController& _userStateController;
  VipLeagueController& _vipLeagueController;
  LocalForceUpdateController& _localForceUpdateController;
  MetaPopupSchedulerSystem& _metaPopupSchedulerSystem;
  AsyncGamesNavigationLayerController& _asyncGamesController;
  // Null until the task popup is first shown, and replaced at each showing. It is shared with the
  // popup, whose purchase and reward events reach this class through it.
  std::shared_ptr<TaskPopupViewData> _taskPopupData;
};

}  // namespace tessary::menu
