// The device-automation server of a desktop test host: a WebDriver endpoint whose "device" is
// this machine. A session starts the game (the "app" capability) with its agent on a loopback
// port, in a data directory of its own; it takes screenshots and finds and clicks objects through
// that agent, and ending the session ends the game. A desktop shows no system alerts.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace tessary::automation {

class DesktopDeviceServer {
 public:
  struct Options {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 4723;
    std::string BasePath = "/wd/hub";
    std::uint16_t AgentPort = 13000;
    // Extra words for the game, such as "--headless".
    std::vector<std::string> GameArguments;
  };

  explicit DesktopDeviceServer(Options options);
  ~DesktopDeviceServer();

  // Binds, or throws; then `Serve` answers until `Stop`.
  std::uint16_t Bind();
  void Serve();
  void Stop();

  // The scripts that sessions have run, oldest first.
  std::vector<std::string> Scripts() const;

 private:
  struct Session;

  void Route();

  Options _options;
  std::unique_ptr<httplib::Server> _http;
  mutable std::mutex _lock;
  std::map<std::string, std::shared_ptr<Session>> _sessions;
  std::vector<std::string> _scripts;
  int _nextSession = 1;
};

}  // namespace tessary::automation
