/*
 * Wraps calls to the device session so that optional screens and alerts cannot fail a test:
 * exceptions from the driver are caught here and at most reported on the console. Longer actions
 * are returned as a `StepSequence`, which does nothing until the caller advances it or calls
 * `RunToEnd`. The remaining methods act at once on the driver held by reference, or fetch a cloud
 * session's data and pass it to the report writer.
 */
#include "tools/automation/test_utils.h"

#include <iostream>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/automation/cloud_settings.h"
#include "tools/automation/process_utils.h"
#include "tools/automation/report_extensions.h"

namespace tessary::automation {
namespace {

constexpr float kAnimation = 2.0f;
constexpr int kAlertAttempts = 40;
constexpr auto kAlertRetry = std::chrono::milliseconds(500);
constexpr std::size_t kMessageLength = 100;

}  // namespace

// Blocks the calling thread for each wait, cut to whole milliseconds. An exception from a step
// leaves the loop, and as `Advance` has already moved on, a later call resumes with the step after
// it.
void StepSequence::RunToEnd() {
  while (!IsDone()) {
    if (const std::optional<Wait> wait = Advance())
      SleepFor(std::chrono::duration_cast<std::chrono::milliseconds>(*wait));
  }
}

// The steps hold `this`, so the `TestUtils` object must outlive the sequence; the button's id is
// copied into it. The wait and the alert step follow even when no button was clicked.
StepSequence TestUtils::AcceptCmp(std::string buttonId, int timeout, bool) {
  return StepSequence({[this, buttonId, timeout]() -> std::optional<StepSequence::Wait> {
                         try {
                           _mobileDriver.ClickWhenClickable(buttonId,
                                                            std::chrono::seconds(timeout));
                         } catch (const std::exception&) {
                           // No consent screen: the test goes on.
                         }
                         return StepSequence::Wait(kAnimation);
                       },
                       [this]() -> std::optional<StepSequence::Wait> {
                         DismissAlert();
                         return std::nullopt;
                       }});
}

StepSequence TestUtils::WaitForAnimation(float time) {
  return StepSequence(
      {[time]() -> std::optional<StepSequence::Wait> { return StepSequence::Wait(time); }});
}

// Shortens last, after the replacements, so that removed quotes and arrows do not use up the 100
// characters. For example, `Error: "Play" missing` becomes `Error  Play missing`, with two spaces
// where the colon and its space were.
std::string TestUtils::FormatMessage(std::string text) {
  text = ReplaceAll(text, ":", " ");
  text = ReplaceAll(text, " ----> ", " ");
  text = ReplaceAll(text, "\n", " ");
  text = ReplaceAll(text, "\"", "");
  // Counted in characters, so that no letter is cut in half.
  return std::string(Truncate(text, kMessageLength));
}

void TestUtils::DismissAlert() {
  try {
    _mobileDriver.DismissAlert();
  } catch (const std::exception&) {
    std::cout << "Could not dismiss alert popup" << std::endl;
  }
}

void TestUtils::AcceptAlert() {
  try {
    _mobileDriver.AcceptAlert();
  } catch (const std::exception&) {
    std::cout << "Could not accept alert popup" << std::endl;
  }
}

// Calls the driver directly, because this class's own `AcceptAlert` swallows the exception that
// tells the loop to try again. With 40 attempts and 500 ms after each failure it sleeps up to 20
// seconds, plus the time of the calls, then returns without an error.
void TestUtils::WaitForAlertToAccept() {
  for (int attempt = 0; attempt < kAlertAttempts; ++attempt) {
    try {
      _mobileDriver.AcceptAlert();
      return;
    } catch (const std::exception&) {
      SleepFor(kAlertRetry);
    }
  }
}

void TestUtils::PerformanceChecksFromDevice(const std::string& sessionId,
                                            const std::string& testName, bool) {
  try {
    const std::optional<AppProfilerData> data = CloudSettings::GetBsAppProfilerData(sessionId);
    if (!data) return;
    ReportExtensions::GenerateAppProfilingHtml(*data, "./" + testName);
  } catch (const std::exception&) {
    std::cout << "[UITest] Failed to fetch performance metrics." << std::endl;
  }
}

}  // namespace tessary::automation
