// Components that show a countdown, once a second while the game has the focus.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/shell/time/timer.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class ClipPlayer;
class Text;

class UITimer : public Component {
 public:
  // Stops a countdown under way, and does not start the new one.
  void Initialize(DateTime countDownTo);
  // Only after Initialize.
  void StartTimer() { _timer.value().StartTimer(); }
  void StopTimer();
  void Describe(Fields& f) override;

 protected:
  virtual void TimerTick(TimeSpan timeLeft) = 0;
  virtual void TimeOut() = 0;

 private:
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override { StopTimer(); }

  std::shared_ptr<quenby::TimeService> _timeService;
  std::optional<Timer> _timer;
};

class LabelTimer : public UITimer {
 public:
  // "2h 5m" or "02:05".
  enum class Format { Hsm, DoubleDigit };

  // The two largest units; empty below one second.
  static std::string FormatTime(TimeSpan time, Format format);

  // Without a text of its own, the label says "Ended" at the end.
  void Initialize(DateTime countDownTo, Format format, std::string timerDoneString = {});
  void SetTimeEnded();
  void SetText(std::string text);
  void TimeOut() override;
  void Describe(Fields& f) override;

  Event<> OnTimeOut;

 protected:
  void TimerTick(TimeSpan timeLeft) override;
  virtual void OnInit() {}

 private:
  // The object's own text, unless another is named.
  Handle<Text> _label;
  Format _format = Format::Hsm;
  std::string _timerDoneString;
};

// With a clock that moves for as long as there is time left.
class LabelTimerWithClock final : public LabelTimer {
 public:
  void TimeOut() override;
  void Describe(Fields& f) override;

 private:
  void OnInit() override;

  Handle<ClipPlayer> _clockAnim;
};

}  // namespace tessary
