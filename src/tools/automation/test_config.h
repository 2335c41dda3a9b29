// The settings of the UI-test tools, from a JSON file, the environment and built-in defaults. The
// environment overrides the file, so that a build server can set every value without a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessary::automation {

using Setting = std::optional<std::string>;

struct TestConfig {
  Setting RunOnCloud;
  Setting AndroidAppPath;
  Setting IOSAppPath;
  Setting DeviceUUID;
  Setting BSUserName;
  Setting BSAccessKey;
  Setting BSCustomAppId;
  Setting BSAppUUID;
  Setting BSTimeout;
  Setting BSLocalOn;
  Setting HostIP;
  Setting BSDeviceName;
  Setting BSDeviceOSVersion;
  Setting FullReset;
  Setting NoReset;
  Setting AndroidSDKPath;
  Setting BrowserStackBinaryPath;
  Setting AgentAppPath;
  Setting TestScene;
  Setting ApiDevToken;
  Setting DeviceLanguage;
  Setting DeviceLocale;
  Setting DevicePlatform;
  Setting BuildId;
  Setting ProjectName;
  Setting ReportPath;
  Setting RunOnCi;
};

// Reads the file and the environment afresh at every call; never writes the file back, but
// creates it empty when it is missing. The path is `configPath`, else $TEST_CONFIG_PATH, else
// "ui_test_config.json" in the working folder. Throws when the file cannot be made or read, or
// holds something other than a JSON object of texts, numbers and flags.
TestConfig GetConfig(const std::optional<std::filesystem::path>& configPath = std::nullopt);

// The value, or the empty text when it is absent.
inline std::string Text(const Setting& setting) { return setting.value_or(""); }

}  // namespace tessary::automation
