// A local server and a backend client of it on a scratch device, in virtual time. It needs a main
// loop, so it is a member of a LoopTest or of any fixture that has one:
//
//   BackendRig backend;
//   backend.Config.AdditionalMethods.push_back(ModuleOf<FriendsMethods>());
//   backend.StartLoggedIn();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/client/vantor.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/container/container.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/virtual_clock.h"
#include "server/local_server.h"

namespace tessary {

class BackendRig {
 public:
  explicit BackendRig(std::string profile = {});
  ~BackendRig();

  // Starts the client from the device's files, as a launch of the game does. One that is running
  // is stopped first. The client registers itself as soon as it is asked to.
  vantor::Vantor& Start();
  // The same, and runs frames until it has logged in and is idle.
  vantor::Vantor& StartLoggedIn();
  // Runs frames until no request waits or is in flight, or for a few seconds at the most.
  void Settle();
  void Stop();

  // The next Start is on that device, which has its own files and its own id.
  void UseDevice(const std::string& name);

  // Registers the running client and its basic modules, and the frame events, in a scope.
  void RegisterIn(ContainerBuilder& builder);

  // Merges `patch` into a setting on the server. The client sees it at its next download.
  void PatchSetting(const std::string& key, std::string_view patch);
  // Keeps the server's data and port.
  void StopServer() { _server.reset(); }
  void StartServer();

  vantor::Vantor& Client() { return *_client; }
  server::LocalServer& Server() { return _server.value(); }
  template <class T>
  T& Module() {
    T* module = _client->Get<T>();
    return module ? *module : throw std::logic_error("The module is not in the rig's Config");
  }

  VirtualClock Time;
  MotorEventsProvider Motor;
  // Begins with the user, settings and event modules.
  vantor::VantorConfig Config;
  bool RegistersItself = true;

 private:
  std::string _profile;
  std::string _database;  // Kept across restarts of the server.
  TempDirectory _files;
  std::optional<server::LocalServer> _server;
  std::unique_ptr<vantor::Vantor> _client;
};

}  // namespace tessary
