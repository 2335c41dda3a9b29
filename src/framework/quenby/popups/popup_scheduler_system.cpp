/*
 * Navigation events drive the series: arriving on a screen asks the schedulers with a count of
 * zero, and the layer that gets shown is remembered by name. When a layer of that name is removed,
 * its scheduler is told, the count goes up, and either the next popup is looked for or the
 * cooldown begins. The remembered state, the ring position and the cooldown flag are shared by all
 * these steps.
 */
#include "framework/quenby/popups/popup_scheduler_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/async/waits.h"

namespace tessary::quenby {

void PopupSchedulerGlobalConfig::Describe(Fields& f) {
  f("MaxConsecutivePopups", MaxConsecutivePopups)("ShowOnStartup", ShowOnStartup);
  f("CooldownMinutes", CooldownMinutes);
}

PopupSchedulerSystem::PopupSchedulerSystem(INavigationSystem& navigationSystem,
                                           const PopupSchedulerGlobalConfig& globalConfig,
                                           ITimeSystem& timeSystem)
    : _navigationSystem(navigationSystem), _globalConfig(globalConfig), _timeSystem(timeSystem) {
  navigationSystem.OnFirstScreenInitialized.Subscribe(*this, [this](const ScreenIdentity* screen) {
    if (_globalConfig.ShowOnStartup) TryAddHandler(0, screen).Forget();
  });
  navigationSystem.OnScreenSwitched.Subscribe(
      *this,
      [this](const ScreenIdentity*, const ScreenIdentity* to) { TryAddHandler(0, to).Forget(); });
  navigationSystem.OnLayerRemoved.Subscribe(
      *this, [this](const ScreenIdentity* screen, const std::optional<std::string>& name) {
        OnLayerRemoved(screen, name).Forget();
      });
}

void PopupSchedulerSystem::Register(IPopupScheduler& scheduler) {
  if (std::ranges::count(_schedulers, &scheduler, &Handle<IPopupScheduler>::Get) > 0) return;
  // Goes in before the first live scheduler of lower priority, so equals keep their order of
  // registration: 3 joins 5, 0 as 5, 3, 0.
  const auto lower = std::ranges::find_if(_schedulers, [&](const auto& other) {
    return other && other->Priority() < scheduler.Priority();
  });
  _schedulers.emplace(lower, scheduler);
}

void PopupSchedulerSystem::Unregister(IPopupScheduler& scheduler) {
  std::erase(_schedulers, &scheduler);
}

Task<> PopupSchedulerSystem::TryAddHandler(int numPopupsShown, const ScreenIdentity* screen) {
  if (!_canShowPopups) co_return;
  std::erase(_schedulers, Handle<IPopupScheduler>());
  // A copy, because the list may change while the layer is being added, and `ring[index]` must
  // still be the scheduler that made the offer.
  const auto ring = _schedulers;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // The position may have run past the end, and the modulo brings it back: from 3 in a ring of
    // 3, the order is 0, 1, 2.
    const std::size_t index = (_currentHandlerIndex + i) % ring.size();
    const auto popup = ring[index] ? ring[index]->GetPopupData() : std::nullopt;
    if (!popup || popup->ParentId.get() != screen) continue;

    const Handle<ScreenLayer> shown =
        co_await _navigationSystem.AddScreenLayer(popup->Layer, screen);
    _currentScheduleState = {ring[index], shown->Object().Name(), numPopupsShown};
    _currentHandlerIndex = index;
    break;
  }
}

Task<> PopupSchedulerSystem::OnLayerRemoved(const ScreenIdentity* screen,
                                            std::optional<std::string> layerName) {
  co_await NextFrame();
  if (_navigationSystem.HasOpenLayers(*screen) || !_canShowPopups) co_return;
  if (!_currentScheduleState || layerName != _currentScheduleState->LayerName) co_return;

  const int numPopupsShown = ++_currentScheduleState->NumPopupsShown;
  if (const auto handler = _currentScheduleState->Handler) handler->OnPopupClosed();
  // The next search starts behind the scheduler just served, which is thus asked last.
  ++_currentHandlerIndex;
  // With a maximum of 4, closing the first three popups looks for another, and closing the fourth
  // starts the cooldown.
  if (numPopupsShown < _globalConfig.MaxConsecutivePopups) {
    co_await TryAddHandler(numPopupsShown, screen);
  } else {
    StartCooldown();
  }
}

void PopupSchedulerSystem::StartCooldown() {
  _currentScheduleState.reset();
  _canShowPopups = false;
  // The timer only lifts the block. The next popup waits for a screen event.
  _timeSystem.ScheduleTimer(*this, "Cooldown", TimeSpan::FromMinutes(_globalConfig.CooldownMinutes),
                            false, [this] { _canShowPopups = true; });
}

}  // namespace tessary::quenby
