// The cloud device-testing service as a test run uses it: the app and build it tests, whether a
// build is running, a session's app-profiling data, the local tunnel to the test host, and the
// capabilities of a cloud session.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "tools/automation/cloud_records.h"
#include "tools/automation/mobile_driver.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {

class CloudSettings {
 public:
  // `BSAppUUID` when it is set, else the newest app of the custom id. A refusal is an
  // "Error: ..." text.
  static std::future<std::string> GetResentAppById(TestConfig config);
  // The hashed id of the first build whose name holds `buildId`, else "Build not found".
  static std::string GetBuildIdLong(const std::string& buildId);
  static std::string GetBuildUrl();
  static std::future<bool> IsAnyBuildRunning();
  // Nothing when the data cannot be had or read, or names no app.
  static std::optional<AppProfilerData> GetBsAppProfilerData(const std::string& sessionId);

  // Starts the tunnel program and waits while it comes up.
  static void OpenCloudLocalConnection(const TestConfig& config);
  // Ends the tunnel that this run started, unless a build still runs on the service.
  static void CloseCloudLocalConnection();
  static DriverOptions AddCloudRunOptions(DriverOptions options, const TestConfig& config);
};

}  // namespace tessary::automation
