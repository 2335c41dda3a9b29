// The framework's clock: the device's time plus a developer's offset, with events as it ticks and
// timers that follow it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/motor/motor_events_provider.h"
#include "framework/quenby/debug/debug_system.h"
#include "platform/core/time/clock.h"

namespace tessary::quenby {

class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual DateTimeOffset UTCTime() const = 0;
  virtual DateTime LocalTime() const = 0;
};

class TimeProvider final : public ITimeProvider {
 public:
  DateTimeOffset UTCTime() const override { return Clock::UtcNow(); }
  DateTime LocalTime() const override { return Clock::Now(); }
};

class ITimeSystem {
 public:
  virtual ~ITimeSystem() = default;

  virtual DateTimeOffset UTCTime() const = 0;
  virtual DateTime LocalTime() const = 0;
  virtual TimeSpan TimeOffset() const = 0;
  virtual void SetTimeOffset(TimeSpan offset) = 0;

  // A timer ends with its owner, and replaces that owner's timer of the same name. One that repeats
  // counts its next turn from the frame in which it fired.
  virtual void ScheduleTimer(const Owner& owner, std::string name, TimeSpan duration,
                             bool shouldRepeat, std::function<void()> callback) = 0;
  virtual void RemoveTimer(const Owner& owner, std::string_view name) = 0;

  // Each at most once a frame.
  Event<> OnSecondPassed;
  Event<> OnMinutePassed;
  Event<> OnHourPassed;
};

class TimeSystem final : public ITimeSystem, public Owner {
 public:
  // Offers its debug page to `debugSystem` when there is one.
  TimeSystem(ITimeProvider& timeProvider, IMotorEventsProvider& motorEventsProvider,
             IDebugSystem* debugSystem);
  ~TimeSystem() override;

  DateTimeOffset UTCTime() const override { return _timeProvider.UTCTime() + _timeOffset; }
  DateTime LocalTime() const override { return _timeProvider.LocalTime() + _timeOffset; }
  TimeSpan TimeOffset() const override { return _timeOffset; }
  void SetTimeOffset(TimeSpan offset) override { _timeOffset = offset; }

  void ScheduleTimer(const Owner& owner, std::string name, TimeSpan duration, bool shouldRepeat,
                     std::function<void()> callback) override;
  void RemoveTimer(const Owner& owner, std::string_view name) override;

 private:
  struct Timer {
    LifeSign Life;  // Emptied when the timer is removed.
    std::string Name;
    TimeSpan Duration;
    bool ShouldRepeat = false;
    DateTimeOffset ExpirationTime;
    std::function<void()> Callback;
  };

  void OnUpdate();
  void UpdateTimers(DateTimeOffset now);
  void WakeWhenDue(DateTimeOffset now) const;

  ITimeProvider& _timeProvider;
  TimeSpan _timeOffset;
  DateTimeOffset _previousTime;
  std::vector<std::shared_ptr<Timer>> _timers;
  IDebugSystem* _debugSystem;
  std::unique_ptr<IDebugOptions> _debugOptions;
};

}  // namespace tessary::quenby
