#include "app/shell/time/timer.h"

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
    CDebug::LogError(failure, this);
    return _countDownTo - TimeUtility::GetCurrentServerTime();
  }
}

Task<> Timer::CountDown(CancellationToken token) {
  for (TimeSpan left = GetTimeLeft(); left > TimeSpan::Zero(); left = GetTimeLeft()) {
    Tick.Raise(left);
    co_await Delay(_tickDuration, token);
  }
  OutOfTime.Raise();
}

}  // namespace tessary
