// A server in a process of its own, which a test may kill at any moment. It runs on the machine's
// clock, since it is started before any virtual one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tessary::server {

class LocalServer;

class ServerProcess {
 public:
  // `database` as in the server's options: "" for SQLite in `data`. `prepare` runs in the server's
  // process before it takes requests, to script faults there. `asStandalone` runs it as
  // tessary-server does, at its full rate: its commits reach the disk at the checkpoints, and it
  // has as many workers as it takes.
  explicit ServerProcess(const std::filesystem::path& data, std::string database = {},
                         std::optional<int> port = std::nullopt,
                         const std::function<void(LocalServer&)>& prepare = {},
                         bool asStandalone = false);
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Kill();

  std::string Address() const;
  std::string ApiUrl() const { return Address() + "/api/"; }

  int Port = 0;

 private:
  pid_t _process = 0;
};

}  // namespace tessary::server
