// The server side of a UI-test run and its sessions: the local device-automation server or the
// cloud tunnel, the capabilities of Android and iOS sessions, the session's status and notes on
// the cloud, and screenshots.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tools/automation/mobile_driver.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {

class MobileDriverSettings {
 public:
  static constexpr int kServerPort = 4723;
  static constexpr std::string_view kServerHost = "127.0.0.1";
  static constexpr std::string_view kServerHub = "/wd/hub";
  // The prefix of the capabilities that only the device-automation server reads.
  static constexpr std::string_view kVendorPrefix = "tessary:";

  // Read from the settings when first used.
  static const TestConfig& DefaultConfig();
  static std::string CloudServerAddress();
  static std::string LocalServerAddress();

  static void ConnectToAutomationServer(const std::optional<TestConfig>& config = std::nullopt);
  static void DisconnectAutomationServer();
  static void StartAutomationServer(const TestConfig& config);
  static void StopAutomationServer();

  static std::unique_ptr<MobileDriver> GetMobileDriver(
      const std::optional<TestConfig>& config = std::nullopt);
  static void StopMobileDriver(MobileDriver* driver);

  static DriverOptions GetGeneralDriverOptions(const TestConfig& config);
  static DriverOptions AndroidDriverOptions(const TestConfig& config);
  static DriverOptions IOSDriverOptions(const TestConfig& config);

  static void MarkFailedSession(MobileDriver& driver, const std::string& reason,
                                const std::string& testName);
  static void MarkPassedSession(MobileDriver& driver, const std::string& testName,
                                const std::string& message);
  static void UpdateCloudTestSession(MobileDriver& driver, const std::string& reason,
                                     const std::string& testName, const std::string& status);
  static void AddCloudTestLog(MobileDriver& driver, const std::string& log);

  // The saved file's path, or the error's message.
  static std::string MakeScreenshot(MobileDriver& driver,
                                    const std::optional<std::string>& filePath,
                                    const std::optional<std::string>& fileName);

  // The port that the local server is started on and looked for (kServerPort unless the host
  // sets TESSARY_AUTOMATION_PORT).
  static int ServerPort();
};

}  // namespace tessary::automation
