/*
 * Runs a countdown as a coroutine that raises Tick while time is left and OutOfTime at the end.
 * Each round reads the clock again instead of subtracting the tick, so late wake-ups do not add
 * up.
 */
#include "app/shell/time/timer.h"

#include <algorithm>

#include "app/shell/time/time_utility.h"
#include "foundation/logging/cdebug.h"
#include "framework/quenby/time/time_service.h"
#include "platform/core/async/waits.h"

namespace tessary {

void Timer::Setup(DateTime countDownTo, Seconds tickDuration,
                  std::shared_ptr<quenby::TimeService> timeService) {
  _countDownTo = countDownTo;
  _tickDuration = tickDuration;
  _timeService = std::move(timeService);
}

void Timer::StartTimer() { CountDown(_countdown.Restart()).Forget(); }

TimeSpan Timer::GetTimeLeft() const {
  try {
    return DateTimeOffset(_countDownTo) -
           (_timeService ? _timeService->System().UTCTime() : TimeUtility::GetCurrentServerTime());
  } catch (const std::exception& failure) {
    // If the first reading throws, the error is logged and the server's clock answers instead.
    CDebug::LogError(failure, this);
    return _countDownTo - TimeUtility::GetCurrentServerTime();
  }
}

Task<> Timer::CountDown(CancellationToken token) {
  for (TimeSpan left = GetTimeLeft(); left > TimeSpan::Zero(); left = GetTimeLeft()) {
    // With 2.5 s left and a 1 s tick, this raises about 2.5, 1.5 and 0.5, then waits the last half
    // second.
    Tick.Raise(left);
    // The last wait is cut short, so that the end comes at zero and not up to a tick later.
    co_await Delay(std::min(_tickDuration, static_cast<Seconds>(left)), token);
  }
  OutOfTime.Raise();
}

}  // namespace tessary
