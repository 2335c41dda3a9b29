// A countdown to a date, which reports the time left at a fixed interval.
#pragma once

#include <memory>

#include "platform/core/async/cancellation.h"
#include "platform/core/time/date_time.h"

namespace tessary {
namespace quenby {
class TimeService;
}

class Timer final : public Owner {
 public:
  // Without a time service it follows the server's clock. A target that is not UTC is local time.
  void Setup(DateTime countDownTo, Seconds tickDuration = 1s,
             std::shared_ptr<quenby::TimeService> timeService = nullptr);
  // Ticks at once, or runs out at once. A countdown under way is replaced.
  void StartTimer();
  void StopTimer() { _countdown.Cancel(); }
  TimeSpan GetTimeLeft() const;

  Event<TimeSpan> Tick;
  // At zero; not when the timer is stopped.
  Event<> OutOfTime;

 private:
  Task<> CountDown(CancellationToken token);

  std::shared_ptr<quenby::TimeService> _timeService;
  DateTime _countDownTo;
  Seconds _tickDuration = 1s;
  CancellationSource _countdown;
};

}  // namespace tessary
