// A button that counts down to a time on the server's clock, and clicks only once that has passed.
#pragma once

#include "app/ui/common/ui_button.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class UITimerButton : public UIButton {
 public:
  // Ends a countdown that is running.
  void SetTimer(DateTime refreshTime);
  void SetTimer(std::int64_t binaryTime) { SetTimer(DateTime::FromBinary(binaryTime)); }
  // What takes the countdown's place at its end.
  void SetReadyText(std::string text) { _readyText = std::move(text); }
  // "59:59" or "01:00:05".
  std::string GetTimeLeftText() const;

  void Describe(Fields& f) override;

 protected:
  virtual void SetButtonAsActive() { _timeLeft->SetText(_readyText); }
  virtual void SetButtonAsInactive() { _timeLeft->SetText(GetTimeLeftText()); }
  void OnClick() override;

  Handle<Text> _timeLeft;
  std::string _readyText;

 private:
  TimeSpan TimeLeft() const;
  bool IsReady() const { return TimeLeft() < TimeSpan::Zero(); }
  Task<> CountDown(CancellationToken token);

  DateTime _refreshDateTime;
  CancellationSource _cts;
};

}  // namespace tessary
