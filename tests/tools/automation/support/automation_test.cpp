/*
 * Gives a test a working folder and an environment of its own and puts both back when the test
 * ends. The constructor clears the listed variables, enters the temporary folder and installs a
 * sleeper that records each wait in `sleeps` instead of waiting. SetVariable notes in _saved what
 * a variable held before its first change, and the destructor works through that map. The
 * environment and the working folder belong to the whole process, so tests on this fixture must
 * not run at the same time within one process.
 */
#include "tools/automation/support/automation_test.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/automation/process_utils.h"

namespace tessary::automation {
namespace {

// Variables that the tools read; a test starts without them.
constexpr const char* kVariables[] = {"TEST_CONFIG_PATH",
                                      "CLOUD_RUN",
                                      "APP_PATH",
                                      "DEVICE_UUID",
                                      "CLOUD_USER_NAME",
                                      "CLOUD_ACCESS_KEY",
                                      "CUSTOM_APP_ID",
                                      "CLOUD_APP_ID",
                                      "CLOUD_TIMEOUT",
                                      "CLOUD_LOCAL_ON",
                                      "HOST_IP",
                                      "CLOUD_DEVICE_NAME",
                                      "CLOUD_DEVICE_OS_VERSION",
                                      "TEST_SCENE",
                                      "API_DEV_TOKEN",
                                      "DEVICE_LAUNG",
                                      "DEVICE_LOCALE",
                                      "BUILD_ID",
                                      "PROJECT_NAME",
                                      "REPORT_PATH",
                                      "CI_RUN",
                                      "TESSARY_CLOUD_API",
                                      "TESSARY_CLOUD_DASHBOARD",
                                      "TESSARY_CLOUD_HUB",
                                      "TESSARY_TEST_MANAGEMENT",
                                      "TESSARY_STAGING_API",
                                      "TESSARY_AUTOMATION_SERVER",
                                      "TESSARY_AUTOMATION_PORT",
                                      "TESSARY_AGENT_PORT"};

}  // namespace

std::string Read(const std::filesystem::path& file) {
  std::ifstream input(file);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

AutomationTest::AutomationTest() : _workingFolder(std::filesystem::current_path()) {
  // Goes through SetVariable so that the old values are saved before they are cleared.
  for (const char* name : kVariables) SetVariable(name, std::nullopt);
  std::filesystem::current_path(folder.Path());
  SetSleeper([this](std::chrono::milliseconds duration) { sleeps.push_back(duration); });
}

AutomationTest::~AutomationTest() {
  // The constructor's sleeper holds `this`, so it has to go before `sleeps` is destroyed.
  SetSleeper([](std::chrono::milliseconds) {});
  std::filesystem::current_path(_workingFolder);
  for (const auto& [name, value] : _saved) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

void AutomationTest::SetVariable(const std::string& name, const std::optional<std::string>& value) {
  // Saves at the first change alone: if a variable was 1 and a test sets 2, then 3, the destructor
  // brings back 1. An unset variable is saved as nullopt, so it ends up unset again and not empty.
  if (!_saved.contains(name)) {
    const char* old = std::getenv(name.c_str());
    _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}

void AutomationTest::WriteConfig(const std::string& json) {
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // test goes on.
  std::ofstream(folder.Path() / "ui_test_config.json") << json;
}

}  // namespace tessary::automation
