// What the shell's settings, documents and language add to the program.
#pragma once

#include <vector>

#include "backend/services/user_state/user_state_methods.h"
#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

// The settings that this room declares, with the language and the avatars that they lean on. Other
// rooms register their own. The scope must have an IScreenLockerController.
class ApplicationSettingsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

// The five documents and their writer. The scope must have the IUserStateModule.
class UserStatesConfigurator final : public IConfigurator {
 public:
  // For the configuration of that module.
  static std::vector<vantor::UserStateRecordFactory> Records();

  void Configure(ContainerBuilder& builder) override;
};

// A backend module whose one job is to put TimeUtility on the server's clock.
vantor::ModuleFactory ServerClockModule();

void RegisterShellTypes(TypeRegistry& types);

}  // namespace tessary
