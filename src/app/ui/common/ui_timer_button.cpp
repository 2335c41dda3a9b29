/*
 * Rewrites the time left once a second until the server's clock has passed the set time, then
 * switches the button to its ready state.
 */
#include "app/ui/common/ui_timer_button.h"

#include "app/shell/time/time_utility.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void UITimerButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("TimeLeft", _timeLeft);
}

void UITimerButton::SetTimer(DateTime refreshTime) {
  _refreshDateTime = refreshTime;
  SetButtonAsInactive();
  CountDown(_cts.Restart()).Forget();
}

std::string UITimerButton::GetTimeLeftText() const {
  const TimeSpan left = std::max(TimeLeft(), TimeSpan::Zero());
  // Whole days count as hours: one day, one hour and five seconds read "25:00:05".
  const auto hours = static_cast<std::int64_t>(left.TotalHours());
  const std::string rest = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
  return hours < 1 ? rest : fmt::format("{:02}:{}", hours, rest);
}

void UITimerButton::OnClick() {
  // UIButton's ExternalClick and FakeClick come through here too, so code cannot click early
  // either.
  if (IsReady()) UIButton::OnClick();
}

TimeSpan UITimerButton::TimeLeft() const {
  return _refreshDateTime - TimeUtility::GetCurrentServerTime();
}

Task<> UITimerButton::CountDown(CancellationToken token) {
  while (!IsReady()) {
    _timeLeft->SetText(GetTimeLeftText());
    co_await Delay(1s, token);
  }
  SetButtonAsActive();
}

}  // namespace tessary
