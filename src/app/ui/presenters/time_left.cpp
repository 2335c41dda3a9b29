/*
 * Sends the time left as a text when a second passes, the input changes or the format does. A new
 * input goes straight to SendData; ticks and format changes pass through SendDataIfReady, which
 * calls OnTick first. Both subscriptions last only while the component is enabled.
 */
#include "app/ui/presenters/time_left.h"

#include "framework/quenby/time/time_service.h"

namespace tessary {
namespace {

quenby::ITimeSystem& Time() { return quenby::DefaultService<quenby::TimeService>().System(); }

}  // namespace

void TimeLeft::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("Formatter", _formatter)("TimerExpiredText", _timerExpiredText);
}

void TimeLeft::Validate() {
  QuenbyComponent::Validate();
  // The code below uses the formatter without checking it.
  if (!_formatter) throw AssetError("a countdown needs a Formatter");
}

void TimeLeft::SetupPorts(quenby::PortBuilder& ports) {
  _time = ports.CreateInput("Time", DateTimeOffset());
  _timeLeft = ports.CreateOutput<std::string>("Time Left");
}

void TimeLeft::DidOnEnable() {
  _ticks = Time().OnSecondPassed.Subscribe(*this, &TimeLeft::SendDataIfReady);
  _formatChanges = _formatter->OnTimeFormatChanged().Subscribe(*this, &TimeLeft::SendDataIfReady);
  // Otherwise a component that is enabled again would show its old text until the next tick.
  SendDataIfReady();
}

void TimeLeft::OnDisable() {
  _ticks.Cancel();
  _formatChanges.Cancel();
}

void TimeLeft::SendDataIfReady() {
  if (!HasStarted()) return;
  // Must precede SendData: it sets Running, which the same tick may turn into Expired.
  OnTick();
  SendData();
}

void TimeLeft::SendData() {
  const TimeSpan left = _time.Value() - Time().UTCTime();
  // Exactly zero is still formatted as time left; only a negative rest counts as expired.
  if (left >= TimeSpan::Zero()) return _timeLeft.Send(_formatter->FormatTimeLeft(left));
  OnFoundExpired();
  _timeLeft.Send(Term{_timerExpiredText.Value()}.Translate());
}

void CustomTimeLeft::OnFoundExpired() {
  // Set before the event, so that a listener calling GetState finds Expired.
  _state = CustomTimeLeftState::Expired;
  OnTimeExpired.Raise();
}

}  // namespace tessary
