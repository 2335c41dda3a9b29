// Decides when the features' timed popups come up in the menu, so that the player is never flooded.
// A pass starts when the main screen has opened, waits until the screen is idle and shows the due
// popup of the highest priority; another pass follows when that has closed.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

class MetaApplicationSetting;
class PlayerLevelProgressionModel;
class ScreenInputBlockerController;
class UIFlowModel;

class MetaPopupSchedulerSystem final : public Owner {
 public:
  MetaPopupSchedulerSystem(quenby::INavigationSystem& navigationSystem,
                           const PopupSchedulerApplicationSetting& setting,
                           const MetaApplicationSetting& metaSetting,
                           const UIFlowModel& legacyFlowModel,
                           ScreenInputBlockerController& inputBlocker,
                           const PlayerLevelProgressionModel& playerLevel);

  void Register(ITessaryPopupScheduler& popupScheduler);
  void Unregister(std::string_view popupId);
  void SetRootScreenIdentity(const quenby::ScreenIdentity* root) { _rootScreenIdentity = root; }

  void MainScreenOpened();
  // A game has started: the count of popups in a row begins again.
  void ResetPopupFlow();
  void CancelCurrentSchedule() { _cts.Restart(); }
  // A game is about to be loaded: no popup until the menu is back.
  void OnPreparePlayCore();

  // The shown popup's answer. Only its first one counts.
  void CallToAction();
  void DismissPopup();
  // The shown popup is about to be replaced by something that does not count as its close.
  void SkipNextLegacyClosePopup() { _skipNextPass |= _popupShowing; }
  void SkipNextRemoveLayerAction() { _skipNextPass |= _popupShowing; }

  // No popup comes up while a lock is held, or while `isBusy` is true and its owner lives.
  void RequestLock() { ++_lockRequests; }
  void ReleaseLock() { _lockRequests = std::max(_lockRequests - 1, 0); }
  void HoldWhile(const Owner& owner, std::function<bool()> isBusy);

 private:
  struct Hold {
    LifeSign Life;
    std::function<bool()> IsBusy;
  };

  Task<> TryShowPopup(bool firstView, CancellationToken token);
  Task<> WaitForEmptyLayer(CancellationToken token);
  Task<> WaitForUI(CancellationToken token);
  // Lets the screen hear again once the popup has come up and a moment has passed.
  void StayDeafWhileComingUp(Task<> shown);
  bool IsScreenIdle() const;
  bool TryShowAvailablePopup(bool firstView);
  void ShowPopup(const quenby::ScheduledPopupData& popupData, ITessaryPopupScheduler& scheduler);
  ITessaryPopupScheduler* TakeReport();

  void FollowNavigation();
  Task<> OnFirstScreenInitializedHandler();
  bool IsMetaSceneActive() const;
  void SetNavKnownIdentity(const quenby::ScreenIdentity* identity);

  quenby::INavigationSystem& _navigationSystem;
  const PopupSchedulerApplicationSetting& _setting;
  const MetaApplicationSetting& _metaSetting;
  const UIFlowModel& _legacyFlowModel;
  ScreenInputBlockerController& _inputBlocker;

  // Highest priority first.
  std::vector<Handle<ITessaryPopupScheduler>> _schedulers;
  Handle<ITessaryPopupScheduler> _currentScheduler;
  std::set<std::string> _shownPopups;
  int _consecutivePopupCount = 0;
  bool _firstView = true;
  bool _popupShowing = false;  // From the run's first popup on.
  bool _hasReceivedCallbackFromPopup = false;
  bool _skipNextPass = false;
  CancellationSource _cts;  // Of every pass that is alive.

  std::optional<Seconds> _lastTouchTime;
  int _lockRequests = 0;
  std::vector<Hold> _holds;
  int _openLayerCount = 0;
  const quenby::ScreenIdentity* _rootScreenIdentity = nullptr;
  // The screen that last gained or lost a layer; none outside the menu.
  const quenby::ScreenIdentity* _navKnownIdentity = nullptr;
};

}  // namespace tessary
