#include "app/ui/scheduler/meta_popup_scheduler_system.h"

#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/settings/meta_settings.h"
#include "app/ui/common/report_failure.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "platform/core/async/waits.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

using quenby::ScreenIdentity;

constexpr Seconds kSettleTime = 300ms;
// A popup that comes up by itself never does so under a finger, nor right after one: the tap that
// the player meant for the screen below lands there.
constexpr Seconds kQuietAfterTouch = 600ms;
// Nor does it take a tap that was on its way as it came up: the screen stays deaf while the popup
// loads and springs in, however long the frames take, and for a moment once it stands.
constexpr Seconds kDeafOnceShown = 400ms;
// A popup that never comes up leaves the screen deaf no longer than this.
constexpr Seconds kLongestComingUp = 3s;

// Ends when the popup has come up, or could not, and a moment has passed.
Task<> ComingUp(Task<> shown) {
  co_await WhenAny(std::move(shown), Delay(kLongestComingUp));
  co_await Delay(kDeafOnceShown);
}

}  // namespace

MetaPopupSchedulerSystem::MetaPopupSchedulerSystem(quenby::INavigationSystem& navigationSystem,
                                                   const PopupSchedulerApplicationSetting& setting,
                                                   const MetaApplicationSetting& metaSetting,
                                                   const UIFlowModel& legacyFlowModel,
                                                   ScreenInputBlockerController& inputBlocker,
                                                   const PlayerLevelProgressionModel& playerLevel)
    : _navigationSystem(navigationSystem),
      _setting(setting),
      _metaSetting(metaSetting),
      _legacyFlowModel(legacyFlowModel),
      _inputBlocker(inputBlocker) {
  FollowNavigation();
  World::Current().On(FramePhase::Input).Subscribe(*this, [this] {
    if (!Input::Current().Touches().empty()) _lastTouchTime = MainLoop::Current().Time();
  });
  HoldWhile(*this, [&playerLevel] { return playerLevel.ShouldPopupsWait(); });
}

void MetaPopupSchedulerSystem::Register(ITessaryPopupScheduler& popupScheduler) {
  std::erase_if(_schedulers, [](const auto& scheduler) { return !scheduler; });
  if (std::ranges::count(_schedulers, Handle(popupScheduler)) > 0) return;
  const auto place = std::ranges::find_if(_schedulers, [&](const auto& other) {
    return other->Priority() < popupScheduler.Priority();
  });
  _schedulers.emplace(place, popupScheduler);
}

void MetaPopupSchedulerSystem::Unregister(std::string_view popupId) {
  const auto found = std::ranges::find_if(_schedulers, [&](const auto& scheduler) {
    return scheduler && scheduler->GetPopupId() == popupId;
  });
  if (found != _schedulers.end()) _schedulers.erase(found);
}

void MetaPopupSchedulerSystem::MainScreenOpened() {
  if (_firstView && !_setting.Settings().AllowPopupsOnBoot) return;
  TryShowPopup(std::exchange(_firstView, false), _cts.Token()).Forget();
}

void MetaPopupSchedulerSystem::ResetPopupFlow() {
  _consecutivePopupCount = 0;
  _shownPopups.clear();
}

void MetaPopupSchedulerSystem::OnPreparePlayCore() {
  SetNavKnownIdentity(nullptr);
  CancelCurrentSchedule();
}

void MetaPopupSchedulerSystem::CallToAction() {
  if (auto* scheduler = TakeReport()) scheduler->OnCTA();
}

void MetaPopupSchedulerSystem::DismissPopup() {
  if (auto* scheduler = TakeReport()) scheduler->OnDismissal().Forget();
}

// A double tap, or the same popup opened by hand later on, must not back it off again.
ITessaryPopupScheduler* MetaPopupSchedulerSystem::TakeReport() {
  return std::exchange(_hasReceivedCallbackFromPopup, true) ? nullptr : _currentScheduler.Get();
}

void MetaPopupSchedulerSystem::HoldWhile(const Owner& owner, std::function<bool()> isBusy) {
  std::erase_if(_holds, [](const Hold& hold) { return !hold.Life; });
  _holds.push_back({owner.Life(), std::move(isBusy)});
}

Task<> MetaPopupSchedulerSystem::TryShowPopup(bool firstView, CancellationToken token) {
  if (_schedulers.empty()) co_return;
  co_await WaitForUI(token);
  if (std::exchange(_skipNextPass, false)) {
    co_await Delay(kSettleTime, token);
  } else if (!TryShowAvailablePopup(firstView)) {
    co_return;
  }
  WaitForEmptyLayer(token).Forget();
}

Task<> MetaPopupSchedulerSystem::WaitForEmptyLayer(CancellationToken token) {
  co_await WaitForUI(token);
  if (!_hasReceivedCallbackFromPopup && !_skipNextPass) {
    ReportFailure(
        "Popup did not call back to MetaPopupSchedulerSystem with either dismissal or CTA", this);
  }
  TryShowPopup(false, token).Forget();
}

Task<> MetaPopupSchedulerSystem::WaitForUI(CancellationToken token) {
  co_await Delay(kSettleTime, token);
  co_await WaitUntil([this] { return IsScreenIdle(); }, token);
}

// All at once: whatever ends may have started one of the others.
bool MetaPopupSchedulerSystem::IsScreenIdle() const {
  if (!_navKnownIdentity || _lockRequests > 0) return false;
  if (_lastTouchTime && MainLoop::Current().Time() - *_lastTouchTime < kQuietAfterTouch) {
    return false;
  }
  if (_openLayerCount > 0 && _navigationSystem.HasOpenLayers(*_navKnownIdentity)) return false;
  if (!_legacyFlowModel.StackIsEmpty() || _inputBlocker.IsInputBlocked()) return false;
  return std::ranges::none_of(_holds, [](const Hold& hold) { return hold.Life && hold.IsBusy(); });
}

bool MetaPopupSchedulerSystem::TryShowAvailablePopup(bool firstView) {
  _currentScheduler.Reset();
  const bool limitReached = _consecutivePopupCount >= _setting.Settings().MaxConsecutivePopups;
  // A copy, as a scheduler that is asked may unregister itself.
  for (const auto& scheduler : std::vector(_schedulers)) {
    if (!scheduler || (limitReached && !scheduler->AllowPopupAfterMaxConsecutive())) continue;
    const auto popupData = scheduler->GetPopupData(firstView);
    if (!popupData || _shownPopups.contains(scheduler->GetPopupId())) continue;
    ShowPopup(*popupData, *scheduler);
    return true;
  }
  return false;
}

void MetaPopupSchedulerSystem::ShowPopup(const quenby::ScheduledPopupData& popupData,
                                         ITessaryPopupScheduler& scheduler) {
  _shownPopups.insert(scheduler.GetPopupId());
  _popupShowing = true;
  _hasReceivedCallbackFromPopup = false;
  ++_consecutivePopupCount;
  _currentScheduler = scheduler;
  _inputBlocker.BlockView();
  if (auto* legacy = dynamic_cast<TessaryLegacyUIPopupScheduler*>(&scheduler)) {
    // The flow takes the popup's layer while the popup is asked to show.
    Handle<NavigationLayerController> layer;
    const Subscription taken = _legacyFlowModel.OnAddToFlow.Subscribe(
        *this, [&layer](NavigationLayerController*, NavigationLayerController* added) {
          if (!layer && added) layer = *added;
        });
    legacy->ShowPopup();
    taken.Cancel();
    StayDeafWhileComingUp(layer ? layer->OnShown.Next(*this) : Task<>());
    return;
  }
  const ScreenIdentity* parent = popupData.ParentId ? popupData.ParentId.get() : _navKnownIdentity;
  // Counts as open from now, and not only once it has been added.
  RequestLock();
  StayDeafWhileComingUp(_navigationSystem.AddScreenLayer(popupData.Layer, parent)
                            .Finally(*this, [this] { ReleaseLock(); })
                            .Then(*this, [](const auto&) {}));
}

void MetaPopupSchedulerSystem::StayDeafWhileComingUp(Task<> shown) {
  ComingUp(std::move(shown)).Finally(*this, [this] { _inputBlocker.RemoveBlock(); }).Forget();
}

void MetaPopupSchedulerSystem::FollowNavigation() {
  World::Current().SceneLoaded.Subscribe(*this, [this] {
    if (!IsMetaSceneActive()) OnPreparePlayCore();
  });
  _navigationSystem.OnFirstScreenInitialized.Subscribe(
      *this, [this] { OnFirstScreenInitializedHandler().Forget(); });

  const auto count = [this](int change, const ScreenIdentity* screen) {
    if (!IsMetaSceneActive()) return;
    _openLayerCount = std::max(_openLayerCount + change, 0);
    SetNavKnownIdentity(screen ? screen : _rootScreenIdentity);
  };
  _navigationSystem.OnLayerAdded.Subscribe(
      *this, [count](const ScreenIdentity* screen, const auto&) { count(1, screen); });
  _navigationSystem.OnLayerRemoved.Subscribe(
      *this, [count](const ScreenIdentity* screen, const auto&) { count(-1, screen); });
}

Task<> MetaPopupSchedulerSystem::OnFirstScreenInitializedHandler() {
  _openLayerCount = 0;
  // The scene is still being loaded.
  co_await Yield();
  if (IsMetaSceneActive() && _openLayerCount == 0) SetNavKnownIdentity(_rootScreenIdentity);
}

bool MetaPopupSchedulerSystem::IsMetaSceneActive() const {
  return World::Current().ActiveScene().Name() == _metaSetting.Settings().MetaScene;
}

void MetaPopupSchedulerSystem::SetNavKnownIdentity(const ScreenIdentity* identity) {
  _navKnownIdentity = identity;
  CrashReporter::SetCustomKey("LatestNavKnownIdentity", identity ? identity->AssetName() : "null");
}

}  // namespace tessary
