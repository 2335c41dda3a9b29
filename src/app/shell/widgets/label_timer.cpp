/*
 * Drives a countdown and writes it to a text label. Setting up creates the timer on first use and
 * aims it at the end time; starting is a separate call that must come afterwards. Ticks are
 * formatted into the label, and the end writes a closing text and then raises an event. Loss of
 * focus stops the ticking, and the clock variant ties an animation to the same setup and end.
 */
#include "app/shell/widgets/label_timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/shell/language/script_localization.h"
#include "framework/quenby/time/time_service.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/text/text.h"

namespace tessary {

void UITimer::Initialize(DateTime countDownTo) {
  // The timer is made and subscribed to once and then reused, so setting up again does not double
  // the ticks.
  if (!_timer) {
    _timer.emplace();
    _timer->Tick.Subscribe(*this, &UITimer::TimerTick);
    _timer->OutOfTime.Subscribe(*this, &UITimer::TimeOut);
  }
  _timer->StopTimer();
  _timer->Setup(countDownTo, 1s, _timeService);
}

void UITimer::StopTimer() {
  if (_timer) _timer->StopTimer();
}

void UITimer::OnApplicationFocus(bool focused) {
  if (focused && _timer) {
    StartTimer();
  } else {
    // Also reached on gaining focus before Initialize, where StopTimer finds no timer and does
    // nothing.
    StopTimer();
  }
}

void UITimer::Describe(Fields& f) { f("TimeService", _timeService); }

std::string LabelTimer::FormatTime(TimeSpan time, Format format) {
  struct Part {
    int Amount;
    std::string_view Unit;
  };
  const std::array<Part, 4> parts{{{time.Days(), ScriptTerms::general_days_short},
                                   {time.Hours(), ScriptTerms::general_hours_short},
                                   {time.Minutes(), ScriptTerms::general_minutes_short},
                                   {time.Seconds(), ScriptTerms::general_seconds_short}}};
  const auto isShown = [](const Part& part) { return part.Amount > 0; };
  const auto first = std::ranges::find_if(parts, isShown);
  // Zero and negative spans end here; TimerTick then leaves the label as it was.
  if (first == parts.end()) return {};

  if (format == Format::DoubleDigit) {
    // Minutes and seconds always, as a clock shows them. Above an hour, an empty second unit gives
    // way to the third.
    if (first >= parts.end() - 2)
      return fmt::format("{:02}:{:02}", parts[2].Amount, parts[3].Amount);
    // Here the first unit is days or hours, so first[2] exists: 1 day, 0 hours and 30 minutes
    // gives "01:30".
    return fmt::format("{:02}:{:02}", first[0].Amount,
                       (isShown(first[1]) ? first[1] : first[2]).Amount);
  }

  const auto spelt = [](const Part& part) {
    return fmt::format("{}{}", part.Amount, Terms::Current().Translate(part.Unit));
  };
  // An empty second unit gives way to the third.
  const auto smaller = parts.end() - first - 1;
  if (smaller >= 1 && isShown(first[1])) return spelt(*first) + " " + spelt(first[1]);
  // The third unit is shown even when it is zero: exactly two hours gives 2 hours and 0 seconds,
  // while exactly five minutes has too few units left and falls through to minutes alone.
  if (smaller >= 2) return spelt(*first) + " " + spelt(first[2]);
  return spelt(*first);
}

void LabelTimer::Initialize(DateTime countDownTo, Format format, std::string timerDoneString) {
  _format = format;
  _timerDoneString = std::move(timerDoneString);
  UITimer::Initialize(countDownTo);
  OnInit();
}

void LabelTimer::SetTimeEnded() {
  SetText(_timerDoneString.empty() ? ScriptLocalization::timer_ended() : _timerDoneString);
}

void LabelTimer::SetText(std::string text) {
  if (!_label) _label = GetComponent<Text>();
  _label->SetText(std::move(text));
}

void LabelTimer::TimerTick(TimeSpan timeLeft) {
  if (std::string text = FormatTime(timeLeft, _format); !text.empty()) SetText(std::move(text));
}

void LabelTimer::TimeOut() {
  // The text goes first, so a listener to OnTimeOut can replace it.
  SetTimeEnded();
  OnTimeOut.Raise();
}

void LabelTimer::Describe(Fields& f) {
  UITimer::Describe(f);
  f("Label", _label);
}

void LabelTimerWithClock::OnInit() {
  if (!_clockAnim) _clockAnim = GetComponent<ClipPlayer>();
  _clockAnim->Play().Forget();
}

void LabelTimerWithClock::TimeOut() {
  if (_clockAnim) _clockAnim->Stop();
  LabelTimer::TimeOut();
}

void LabelTimerWithClock::Describe(Fields& f) {
  LabelTimer::Describe(f);
  f("ClockAnim", _clockAnim);
}

}  // namespace tessary
