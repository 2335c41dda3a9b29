// Countdowns: the time until "Time", sent as a text on "Time Left" every second.
#pragma once

#include <memory>

#include "app/ui/presenters/time_formatters.h"
#include "framework/quenby/ports/quenby_component.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class TimeLeft : public quenby::QuenbyComponent {
 public:
  void Describe(Fields& f) override;
  void Validate() override;

 protected:
  // Before a send that a tick, rather than a new time, causes.
  virtual void OnTick() {}
  // On each send that finds the time passed.
  virtual void OnFoundExpired() {}

 private:
  void SetupPorts(quenby::PortBuilder& ports) final;
  void OnInputsChanged(bool /*isInitialChange*/) final { SendData(); }
  void DidOnEnable() final;
  void OnDisable() final;
  void SendDataIfReady();
  void SendData();

  std::shared_ptr<TimeFormatter> _formatter;
  quenby::LocalisationKey _timerExpiredText;

  quenby::Input<DateTimeOffset> _time;
  quenby::Output<std::string> _timeLeft;
  Subscription _ticks;
  Subscription _formatChanges;
};

enum class CustomTimeLeftState { NotStarted, Running, Expired };

// A countdown that code can ask, and listen to.
class CustomTimeLeft final : public TimeLeft {
 public:
  CustomTimeLeftState GetState() const { return _state; }

  // Again every second, for as long as the time stays passed.
  Event<> OnTimeExpired;

 private:
  void OnTick() override { _state = CustomTimeLeftState::Running; }
  void OnFoundExpired() override;

  CustomTimeLeftState _state = CustomTimeLeftState::NotStarted;
};

}  // namespace tessary
