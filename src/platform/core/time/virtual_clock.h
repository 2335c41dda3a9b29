// Makes Clock follow the main loop's frames instead of the machine, for as long as it lives. The
// embedded server's threads read the same time. One at a time, made after the main loop.
#pragma once

#include "platform/core/async/main_loop.h"
#include "platform/core/time/clock.h"

namespace tessary {

class VirtualClock {
 public:
  // Starts at a fixed moment, so that a run can be repeated.
  VirtualClock() : VirtualClock(DateTime::Utc(2025, 1, 15, 12)) {}
  explicit VirtualClock(DateTime start, TimeZone zone = TimeZone::Utc());
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  // These move the date without running frames, as when the player sets the device's clock.
  void Set(DateTime utc);
  void Jump(TimeSpan by) { Set(Clock::UtcNow() + by); }
  void SetZone(TimeZone zone) { Clock::OverrideZone(zone); }

 private:
  Handle<MainLoop> _loop = MainLoop::TryCurrent();
};

}  // namespace tessary
