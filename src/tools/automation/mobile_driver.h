// One WebDriver session with the app on a device, opened on a local device-automation server or
// on the cloud's hub: scripts, screenshots, the system's alerts and the end of the session.
#pragma once

#include <chrono>
#include <string>

#include "platform/core/data/json_text.h"
#include "tools/automation/web_client.h"

namespace tessary::automation {

enum class DevicePlatform { Android, IOS };

// A capability set: every value a text, in the order given.
using DriverOptions = JsonObject;

// A refusal of the WebDriver server, with its error code and message.
class WebDriverError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class MobileDriver {
 public:
  // Opens the session; throws WebDriverError or TransferError when it is refused.
  MobileDriver(DevicePlatform platform, std::string serverAddress, const DriverOptions& options);

  DevicePlatform Platform() const { return _platform; }
  const std::string& SessionId() const { return _sessionId; }

  // The execute-script command, without arguments.
  Json ExecuteScript(const std::string& script);
  // A PNG of the screen.
  std::string TakeScreenshot();
  void DismissAlert();
  void AcceptAlert();
  // Waits with the standard wait until the element of that id can be clicked, and clicks it.
  void ClickWhenClickable(const std::string& elementId, std::chrono::seconds timeout);
  // Ends the session on the server.
  void Quit();

 private:
  Json Command(const std::string& method, const std::string& path, const Json& body = nullptr);

  DevicePlatform _platform;
  std::string _serverAddress;
  std::string _sessionId;
  WebClient _client;
};

}  // namespace tessary::automation
