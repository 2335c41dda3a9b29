// The shell's services in a container, over a real local server. It needs a world, so it is a
// member of a WorldTest or an EngineTest:
//
//   ShellRig shell;
//   shell.Configure = [](ContainerBuilder& builder) { builder.Register<MySetting>(); };
//   shell.Launch();
//   shell.Get<CoreMetaProgressionUserStateModel>().SetWonLevels(3);
#pragma once

#include <functional>
#include <string>

#include "backend/services/support/backend_rig.h"
#include "foundation/screens/screen_locker.h"

namespace tessary {

class ShellRig {
 public:
  struct CountingLocker final : IScreenLockerController, Owner {
    void Lock() override { ++Locks; }
    void Unlock() override { --Locks; }

    int Locks = 0;
  };

  // Adds the shell's types to the world's.
  explicit ShellRig(std::string profile = {});

  // Starts over from the device's files, as the game does: the language and the writer of the
  // documents are there before the login. Runs no frame.
  void Start();
  // The same, and runs frames until the login is through.
  void Launch();
  void Close();
  // Closes; the next start is on another device, logged in to the same account.
  void MoveToDevice(const std::string& name);

  // Merges `patch` into a setting on the server, and downloads it if the game is running.
  void PatchSetting(const std::string& key, std::string_view patch);

  Container& Scope() { return *_scope; }
  template <class T>
  T& Get() {
    return _scope->Resolve<T>();
  }

  // Its Config has the user-state module and the server's clock already.
  BackendRig Backend;
  CountingLocker Locker;
  // Further registrations, at every start.
  std::function<void(ContainerBuilder&)> Configure;

 private:
  Owned<Container> _scope;
};

}  // namespace tessary
