// Runs UI tests against the app on a device, one session each, and writes their results as the
// test framework's result file, with its HTML page and JUnit file beside it. A test that fails
// leaves a screenshot of the moment.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/automation/agent_driver_extensions.h"
#include "tools/automation/mobile_driver.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {

// What a test has at hand.
struct UiTestContext {
  MobileDriver& Device;
  AgentDriver& Agent;
  AgentDriverExtensions& Objects;
};

struct UiTest {
  std::string Name;
  std::string ClassName;
  std::function<void(UiTestContext&)> Run;
};

struct UiTestOutcome {
  std::string Name;
  std::string ClassName;
  std::string Result;  // "Passed" or "Failed"
  double Seconds = 0;
  std::string Message;
  std::string StackTrace;
};

// Runs the tests in order, each in a session of its own, and writes `reportFile` (the result
// file), its .html page and its _junit.xml file. Brings the server side up and down around them.
std::vector<UiTestOutcome> RunUiTests(const std::vector<UiTest>& tests, const TestConfig& config,
                                      const std::filesystem::path& reportFile);

// The test framework's result file: a "test-run" with its counts and a "test-case" for each test.
void WriteResultFile(const std::vector<UiTestOutcome>& outcomes, const std::string& startTime,
                     double seconds, const std::filesystem::path& file);

}  // namespace tessary::automation
