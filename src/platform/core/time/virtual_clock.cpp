#include "platform/core/time/virtual_clock.h"

namespace tessary {

VirtualClock::VirtualClock(DateTime start, TimeZone zone) {
  Set(start);
  SetZone(zone);
  // Other threads must not reach into a loop that is gone: the time stands still from then on.
  if (_loop) {
    _loop->AtEnd([] {
      if (Clock::IsOverridden()) Clock::OverrideTime([last = Clock::UtcNow()] { return last; });
    });
  }
}

VirtualClock::~VirtualClock() {
  Clock::OverrideTime(nullptr);
  Clock::OverrideZone(std::nullopt);
}

void VirtualClock::Set(DateTime utc) {
  const auto loopTime = [loop = _loop.Get()] {
    return loop ? TimeSpan(loop->RealTime()) : TimeSpan();
  };
  const DateTime origin = utc.WithKind(DateTimeKind::Utc) - loopTime();
  Clock::OverrideTime([origin, loopTime] { return origin + loopTime(); });
}

}  // namespace tessary
