#include "framework/quenby/time/time_system.h"

#include "framework/quenby/time/time_system_debug_options.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/core/log/log.h"

namespace tessary::quenby {

TimeSystem::TimeSystem(ITimeProvider& timeProvider, IMotorEventsProvider& motorEventsProvider,
                       IDebugSystem* debugSystem)
    : _timeProvider(timeProvider), _previousTime(UTCTime()), _debugSystem(debugSystem) {
  motorEventsProvider.OnUpdate.Subscribe(*this, &TimeSystem::OnUpdate);
  if (_debugSystem) {
    _debugOptions = std::make_unique<TimeSystemDebugOptions>(*this);
    _debugSystem->Register(*_debugOptions);
  }
}

TimeSystem::~TimeSystem() {
  if (_debugSystem) _debugSystem->Unregister(*_debugOptions);
}

void TimeSystem::ScheduleTimer(const Owner& owner, std::string name, TimeSpan duration,
                               bool shouldRepeat, std::function<void()> callback) {
  RemoveTimer(owner, name);
  _timers.push_back(
      std::make_shared<Timer>(Timer{owner.Life(), std::move(name), duration, shouldRepeat,
                                    UTCTime() + duration, std::move(callback)}));
}

void TimeSystem::RemoveTimer(const Owner& owner, std::string_view name) {
  for (const auto& timer : _timers) {
    if (timer->Life == owner.Life() && timer->Name == name) timer->Life = {};
  }
}

void TimeSystem::OnUpdate() {
  const DateTimeOffset now = UTCTime();
  UpdateTimers(now);

  // Counted in whole units since the epoch rather than by the clock's fields, so that the turn of
  // a minute still raises the second, and midnight the hour.
  const auto before = std::exchange(_previousTime, now).UtcDateTime().Ticks();
  const auto advanced = [&](int64_t unit) {
    return now.UtcDateTime().Ticks() / unit > before / unit;
  };
  if (advanced(TimeSpan::kTicksPerHour)) OnHourPassed.RaiseGuarded();
  if (advanced(TimeSpan::kTicksPerMinute)) OnMinutePassed.RaiseGuarded();
  if (advanced(TimeSpan::kTicksPerSecond)) OnSecondPassed.RaiseGuarded();
  WakeWhenDue(now);
}

// Nothing here changes before the next second begins or a timer ends, so the frame loop may sleep
// till then.
void TimeSystem::WakeWhenDue(DateTimeOffset now) const {
  const std::int64_t ticks = now.UtcDateTime().Ticks();
  TimeSpan wait =
      TimeSpan::FromTicks(TimeSpan::kTicksPerSecond - ticks % TimeSpan::kTicksPerSecond);
  for (const auto& timer : _timers) {
    if (timer->Life) wait = std::min(wait, timer->ExpirationTime - now);
  }
  MainLoop& loop = MainLoop::Current();
  loop.WakeAt(loop.RealTime() + std::max(Seconds(wait), Seconds{}));
}

void TimeSystem::UpdateTimers(DateTimeOffset now) {
  std::erase_if(_timers, [](const auto& timer) { return !timer->Life; });
  // By index: a callback may add timers, and those wait for the next frame.
  for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
    const std::shared_ptr<Timer> timer = _timers[i];
    if (!timer->Life || timer->ExpirationTime > now) continue;
    timer->ExpirationTime = now + timer->Duration;
    if (!timer->ShouldRepeat) timer->Life = {};
    try {
      timer->Callback();
    } catch (const std::exception& error) {
      Log::Error("Timer " + timer->Name + ": " + error.what());
    }
  }
}

}  // namespace tessary::quenby
