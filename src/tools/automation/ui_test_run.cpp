/*
 * Drives a list of UI tests one after another and records what came of each. `RunUiTests` connects
 * the automation server, lets `RunOne` open a device session and an agent for each test, and
 * disconnects the server before any report is written. An ordinary exception in a test becomes a
 * "Failed" outcome, so the tests after it still run. The outcomes are then saved by
 * `WriteResultFile`, and that file is the input of both the HTML page and the JUnit file, so it
 * must be written first.
 */
#include "tools/automation/ui_test_run.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <pugixml.hpp>

#include "tools/automation/mobile_driver_settings.h"
#include "tools/automation/report_extensions.h"
#include "tools/automation/test_utils.h"

namespace tessary::automation {
namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run cannot distort a duration.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts from "Passed" and changes the outcome only when something throws. Connecting the device
// and the agent happens inside the same `try`, so a session that cannot start is reported as a
// failure of this test.
UiTestOutcome RunOne(const UiTest& test, const TestConfig& config,
                     const std::filesystem::path& screenshots) {
  UiTestOutcome outcome{.Name = test.Name, .ClassName = test.ClassName, .Result = "Passed"};
  const Clock::time_point start = Clock::now();
  // Declared outside the `try` so that the handler can still take a screenshot and the stop calls
  // below can reach both. Either is still null if its setup threw.
  std::unique_ptr<MobileDriver> device;
  std::unique_ptr<AgentDriver> agent;
  try {
    device = MobileDriverSettings::GetMobileDriver(config);
    agent = AgentDriverSettings::AgentDriverSetup(config);
    if (!agent) throw AgentError("The game's agent did not answer");
    AgentDriverExtensions objects(*agent);
    UiTestContext context{*device, *agent, objects};
    test.Run(context);
    // Still within the `try`: if marking the cloud session throws, the test is recorded as failed
    // although its body ran through.
    if (Text(config.RunOnCloud) == "yes")
      MobileDriverSettings::MarkPassedSession(*device, test.Name, "Passed");
  } catch (const std::exception& failure) {
    outcome.Result = "Failed";
    outcome.Message = failure.what();
    outcome.StackTrace = test.ClassName + "." + test.Name;
    // Without a device there is nothing to photograph and no cloud session to mark. The full
    // message stays in the outcome, while the cloud gets the shortened form of `FormatMessage`.
    if (device) {
      const std::string shot = MobileDriverSettings::MakeScreenshot(*device, screenshots.string(),
                                                                    "/" + test.Name + ".png");
      outcome.StackTrace += "\nScreenshot: " + shot;
      if (Text(config.RunOnCloud) == "yes")
        MobileDriverSettings::MarkFailedSession(*device, TestUtils::FormatMessage(failure.what()),
                                                test.Name);
    }
  }
  AgentDriverSettings::StopAgentDriver(agent.get());
  MobileDriverSettings::StopMobileDriver(device.get());
  // Taken after both stop calls, so the time includes opening and closing the session as well as
  // the test itself.
  outcome.Seconds = SecondsSince(start);
  std::cout << fmt::format("{}: {} ({:.1f} s){}", test.Name, outcome.Result, outcome.Seconds,
                           outcome.Message.empty() ? "" : " - " + outcome.Message)
            << std::endl;
  return outcome;
}

}  // namespace

std::vector<UiTestOutcome> RunUiTests(const std::vector<UiTest>& tests, const TestConfig& config,
                                      const std::filesystem::path& reportFile) {
  // The wall clock, in UTC, gives the time shown in the report; the steady clock beside it
  // measures the length of the run.
  const std::string startTime =
      fmt::format("{:%Y-%m-%d %H:%M:%S}",
                  std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  const Clock::time_point start = Clock::now();
  std::vector<UiTestOutcome> outcomes;
  MobileDriverSettings::ConnectToAutomationServer(config);
  try {
    for (const UiTest& test : tests)
      outcomes.push_back(RunOne(test, config, reportFile.parent_path() / "screenshots"));
  } catch (...) {
    MobileDriverSettings::DisconnectAutomationServer();
    throw;
  }
  MobileDriverSettings::DisconnectAutomationServer();

  WriteResultFile(outcomes, startTime, SecondsSince(start), reportFile);
  ReportExtensions::GenerateHtmlReport(reportFile.string());
  ReportExtensions::ConvertResultsToJUnit(reportFile.string());
  return outcomes;
}

void WriteResultFile(const std::vector<UiTestOutcome>& outcomes, const std::string& startTime,
                     double seconds, const std::filesystem::path& file) {
  // Only the exact word "Failed" counts as a failure, and everything else counts as passed: 5
  // outcomes with 2 failed give passed="3". Skipped and inconclusive are fixed at 0 because a run
  // here produces neither.
  const auto failed = std::ranges::count(outcomes, "Failed", &UiTestOutcome::Result);
  pugi::xml_document xml;
  pugi::xml_node run = xml.append_child("test-run");
  run.append_attribute("total") = static_cast<long long>(outcomes.size());
  run.append_attribute("failed") = static_cast<long long>(failed);
  run.append_attribute("passed") = static_cast<long long>(outcomes.size()) - failed;
  run.append_attribute("skipped") = 0;
  run.append_attribute("inconclusive") = 0;
  run.append_attribute("start-time") = startTime.c_str();
  run.append_attribute("duration") = fmt::format("{:.3f}", seconds).c_str();
  pugi::xml_node suite = run.append_child("test-suite");
  for (const UiTestOutcome& outcome : outcomes) {
    pugi::xml_node test = suite.append_child("test-case");
    test.append_attribute("name") = outcome.Name.c_str();
    test.append_attribute("classname") = outcome.ClassName.c_str();
    test.append_attribute("result") = outcome.Result.c_str();
    test.append_attribute("duration") = fmt::format("{:.3f}", outcome.Seconds).c_str();
    if (outcome.Result == "Failed") {
      pugi::xml_node failure = test.append_child("failure");
      failure.append_child("message").text() = outcome.Message.c_str();
      failure.append_child("stack-trace").text() = outcome.StackTrace.c_str();
    }
  }
  // A bare file name such as "results.xml" has no parent, and creating an empty path would be an
  // error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!xml.save_file(file.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
    throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace tessary::automation
