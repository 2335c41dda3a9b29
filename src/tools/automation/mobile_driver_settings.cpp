#include "tools/automation/mobile_driver_settings.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/core/text/strings.h"
#include "tools/automation/cloud_settings.h"
#include "tools/automation/process_utils.h"
#include "tools/automation/service_addresses.h"

namespace tessary::automation {
namespace {

constexpr auto kServerComesUp = std::chrono::seconds(20);
constexpr auto kPollServer = std::chrono::milliseconds(100);

std::optional<pid_t> localService;

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string Extension(std::string_view name) {
  return std::string(MobileDriverSettings::kVendorPrefix) + std::string(name);
}

// The text the cloud reads from a session's script: its marker and one line of JSON. Every value
// is escaped, so that no text can end the object early or add members.
std::string ExecutorScript(std::string_view action, const JsonObject& arguments) {
  JsonObject command;
  command["action"] = action;
  command["arguments"] = arguments;
  return "browserstack_executor: " + WriteJson(command);
}

}  // namespace

const TestConfig& MobileDriverSettings::DefaultConfig() {
  static const TestConfig config = GetConfig();
  return config;
}

int MobileDriverSettings::ServerPort() {
  return ServiceAddresses::FromEnvironment().AutomationPort;
}

std::string MobileDriverSettings::CloudServerAddress() {
  return Require(ServiceAddresses::FromEnvironment().CloudHub, "TESSARY_CLOUD_HUB");
}

std::string MobileDriverSettings::LocalServerAddress() {
  return fmt::format("http://{}:{}{}", kServerHost, ServerPort(), kServerHub);
}

void MobileDriverSettings::ConnectToAutomationServer(const std::optional<TestConfig>& config) {
  const TestConfig& settings = config ? *config : DefaultConfig();
  if (Text(settings.RunOnCloud) == "yes") {
    CloudSettings::OpenCloudLocalConnection(settings);
  } else {
    StartAutomationServer(settings);
  }
}

void MobileDriverSettings::DisconnectAutomationServer() {
  StopAutomationServer();
  CloudSettings::CloseCloudLocalConnection();
}

void MobileDriverSettings::StartAutomationServer(const TestConfig& config) {
  if (ProcessUtils::IsProcessRunningOnPort(ServerPort())) return;
  setenv("ANDROID_HOME", Text(config.AndroidSDKPath).c_str(), 1);
  const std::string program =
      Require(ServiceAddresses::FromEnvironment().AutomationServer, "TESSARY_AUTOMATION_SERVER");
  const pid_t process =
      ProcessUtils::Start(program, {"--address", std::string(kServerHost), "--port",
                                    std::to_string(ServerPort()), "-pa", std::string(kServerHub)});
  localService = process;
  for (auto waited = std::chrono::milliseconds(0);
       !ProcessUtils::IsProcessRunningOnPort(ServerPort()); waited += kPollServer) {
    if (!ProcessUtils::IsRunning(process) || waited >= kServerComesUp) {
      StopAutomationServer();
      throw std::runtime_error(
          fmt::format("The device-automation server did not come up on port {}", ServerPort()));
    }
    SleepFor(kPollServer);
  }
}

void MobileDriverSettings::StopAutomationServer() {
  if (localService && ProcessUtils::IsRunning(*localService)) ProcessUtils::End(*localService);
  localService.reset();
}

std::unique_ptr<MobileDriver> MobileDriverSettings::GetMobileDriver(
    const std::optional<TestConfig>& config) {
  const TestConfig& settings = config ? *config : DefaultConfig();
  const std::string platform = Lower(Text(settings.DevicePlatform));
  const std::string address =
      Text(settings.RunOnCloud) == "yes" ? CloudServerAddress() : LocalServerAddress();
  if (platform == "android")
    return std::make_unique<MobileDriver>(DevicePlatform::Android, address,
                                          AndroidDriverOptions(settings));
  if (platform == "ios")
    return std::make_unique<MobileDriver>(DevicePlatform::IOS, address, IOSDriverOptions(settings));
  throw std::runtime_error("Unknown driver platform");
}

void MobileDriverSettings::StopMobileDriver(MobileDriver* driver) {
  if (!driver) return;
  try {
    driver->Quit();
  } catch (const std::exception& failure) {
    std::cout << "Stopping the mobile driver failed: " << failure.what() << std::endl;
  }
}

DriverOptions MobileDriverSettings::GetGeneralDriverOptions(const TestConfig& config) {
  DriverOptions options;
  options["language"] = Text(config.DeviceLanguage);
  options["locale"] = Text(config.DeviceLocale);
  options["noReset"] = Text(config.NoReset);
  options["fullReset"] = Text(config.FullReset);
  return options;
}

DriverOptions MobileDriverSettings::AndroidDriverOptions(const TestConfig& config) {
  DriverOptions options = GetGeneralDriverOptions(config);
  options["platformName"] = "Android";
  options[Extension("automationName")] = "UIAutomator2";
  if (Text(config.RunOnCloud) == "yes") return CloudSettings::AddCloudRunOptions(options, config);
  options[Extension("app")] = Text(config.AndroidAppPath);
  return options;
}

DriverOptions MobileDriverSettings::IOSDriverOptions(const TestConfig& config) {
  DriverOptions options = GetGeneralDriverOptions(config);
  options["platformName"] = "iOS";
  options[Extension("automationName")] = "XCUITest";
  options["autoAcceptAlerts"] = "true";
  if (Text(config.RunOnCloud) == "yes") return CloudSettings::AddCloudRunOptions(options, config);
  options[Extension("udid")] = Text(config.DeviceUUID);
  options[Extension("app")] = Text(config.IOSAppPath);
  return options;
}

void MobileDriverSettings::MarkFailedSession(MobileDriver& driver, const std::string& reason,
                                             const std::string& testName) {
  UpdateCloudTestSession(driver, reason, testName, "failed");
}

void MobileDriverSettings::MarkPassedSession(MobileDriver& driver, const std::string& testName,
                                             const std::string& message) {
  UpdateCloudTestSession(driver, message, testName, "passed");
}

void MobileDriverSettings::UpdateCloudTestSession(MobileDriver& driver, const std::string& reason,
                                                  const std::string& testName,
                                                  const std::string& status) {
  try {
    JsonObject outcome;
    outcome["status"] = status;
    outcome["reason"] = " " + reason + " ";
    driver.ExecuteScript(ExecutorScript("setSessionStatus", outcome));
    JsonObject name;
    name["name"] = " " + testName + " ";
    driver.ExecuteScript(ExecutorScript("setSessionName", name));
  } catch (const std::exception&) {
    std::cout << "Session update failed" << std::endl;
  }
}

void MobileDriverSettings::AddCloudTestLog(MobileDriver& driver, const std::string& log) {
  JsonObject note;
  note["data"] = log;
  note["level"] = " info ";
  driver.ExecuteScript(ExecutorScript("annotate", note));
}

std::string MobileDriverSettings::MakeScreenshot(MobileDriver& driver,
                                                 const std::optional<std::string>& filePath,
                                                 const std::optional<std::string>& fileName) {
  try {
    const std::string folder = filePath && !filePath->empty() ? *filePath : "screenshots";
    std::filesystem::create_directories(folder);
    std::string name = fileName.value_or("");
    if (name.empty()) {
      const auto midnight = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
      std::string stamp = fmt::format("{:%Y/%m/%d %H:%M:%S}", midnight);
      for (char& c : stamp)
        if (c == '/' || c == ' ') c = '_';
      name = "/screenshot_" + stamp + ".png";
    }
    const std::string path = folder + name;
    const std::string picture = driver.TakeScreenshot();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file << picture)) throw std::runtime_error("Cannot write the screenshot " + path);
    return path;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace tessary::automation
