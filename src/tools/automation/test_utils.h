// Ready-made steps of a UI test over a device session: the consent screen, the system's alerts,
// waits, and the performance checks of a cloud session.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/automation/mobile_driver.h"

namespace tessary::automation {

// Steps that the test's loop advances one at a time. Each step may ask for a wait before the
// next one.
class StepSequence {
 public:
  using Wait = std::chrono::duration<double>;
  using Step = std::function<std::optional<Wait>()>;

  explicit StepSequence(std::vector<Step> steps) : _steps(std::move(steps)) {}

  bool IsDone() const { return _next == _steps.size(); }
  // Runs the next step and gives the wait it asked for.
  std::optional<Wait> Advance() { return _steps.at(_next++)(); }
  // Runs every step, waiting as asked.
  void RunToEnd();

 private:
  std::vector<Step> _steps;
  std::size_t _next = 0;
};

class TestUtils {
 public:
  explicit TestUtils(MobileDriver& mobileDriver) : _mobileDriver(mobileDriver) {}

  // Clicks the consent button when it can be clicked within `timeout`, waits for the animation,
  // then dismisses an alert. `failIfNoCmp` changes nothing.
  StepSequence AcceptCmp(std::string buttonId, int timeout, bool failIfNoCmp);
  static StepSequence WaitForAnimation(float time);

  // Fit for the session-status script: no colon, arrow, line feed or double quote; at most 100
  // characters.
  static std::string FormatMessage(std::string text);
  void DismissAlert();
  void AcceptAlert();
  void WaitForAlertToAccept();
  // Writes the session's profiling page as `testName`.html in the working folder. `ignoreErrors`
  // changes nothing.
  void PerformanceChecksFromDevice(const std::string& sessionId, const std::string& testName,
                                   bool ignoreErrors);

 private:
  MobileDriver& _mobileDriver;
};

}  // namespace tessary::automation
