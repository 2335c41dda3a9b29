// The account flows in a scope that has the backend client, the message box and the screen locker.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

class UserManagementConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterAccountTypes(TypeRegistry& types);

}  // namespace tessary
