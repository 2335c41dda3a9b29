// The game server: HTTP on loopback (or the address that it is given), on threads of its own, for
// as long as this lives. Requests run side by side, each on a connection to the database of its
// own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/time/seconds.h"
#include "server/core/api.h"

namespace tessary::server {

struct ServerOptions {
  std::filesystem::path DataDirectory;
  std::filesystem::path ContentDirectory;  // Empty: the game's own.
  std::string Profile;
  // 0 is any free port. Without one: the port of last time if it is free, as clients have stored
  // the addresses of boards.
  std::optional<int> Port;
  // Empty for server.db in the data directory; or a "postgresql://" address, whose database
  // several servers may share.
  std::string Database;
  // The IPv4 address to take connections on.
  std::string ListenAddress = "127.0.0.1";
  // Where players reach the server, as "https://games.example.org", when a proxy stands in front
  // of it: the addresses of boards and photos that it hands out begin so. Empty: the address that
  // it listens on.
  std::string PublicAddress;
  // Threads that handle requests; 0 for one for each core, and on SQLite for eight at most.
  int Workers = 0;
  // On SQLite, each commit is on the disk before it is answered: so the game's own server, where
  // a player's coins live. A shared server may trade that for several times the writes, and then
  // survives a killed process but may lose its last commits to a crash of the machine.
  bool FlushEveryCommit = true;
};

// What can be made to go wrong, for tests.
enum class Fault {
  DropRequest,  // The connection breaks before the request is handled.
  DropAnswer,   // The connection breaks after it was handled.
  Delay,        // It is handled after a wait in real time.
  Fail,         // It is refused.
  Garble,       // It is handled, and the answer is nonsense.
};

struct FaultScript {
  static constexpr int kAlways = -1;

  std::string UriPrefix;  // Such as "commerce/" or "content/boards/"; empty for every request.
  Fault Kind = Fault::Fail;
  int Times = 1;
  std::string Message = "internal error";
  Seconds Wait = 1s;
};

using Interceptor = std::function<void(const std::string& uri, const Json& envelope, Reply&)>;

class LocalServer {
 public:
  // Throws if the data, the content or the port cannot be had.
  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  int Port() const;
  // Where it listens, as "http://127.0.0.1:PORT", and the same with "/api/".
  std::string Address() const;
  std::string ApiUrl() const { return Address() + "/api/"; }

  void Script(FaultScript fault);
  void ClearFaults();
  void DemandUpgrade() { Script({"", Fault::Fail, FaultScript::kAlways, "force upgrade"}); }
  // Shows `interceptor` every game request with its reply, which it may change. It runs on the
  // server's threads, one call at a time.
  void Intercept(Interceptor interceptor);
  // How many requests have come whose path begins so.
  int RequestCount(std::string_view uriPrefix) const;

  // Reads or changes the server's state between requests, one caller at a time.
  template <class Action>
  auto With(Action action) {
    const auto lock = LockApi();
    return action(UnlockedApi());
  }

 private:
  struct State;

  std::unique_lock<std::mutex> Lock() const;
  std::unique_lock<std::mutex> LockApi() const;
  Api& UnlockedApi();

  std::unique_ptr<State> _state;
};

}  // namespace tessary::server
