// Puts the backend client, its modules and their records into a scope.
#pragma once

#include "backend/services/client/i_vantor.h"
#include "backend/services/user_state/user_state_methods.h"
#include "platform/core/container/container.h"

namespace tessary::vantor {

// The client with its executor and utilities, and the user, settings and event modules. The scope
// must have an IMotorEventsProvider.
void RegisterVantor(ContainerBuilder& builder, VantorConfig config);

// A module that the configuration lists, as itself and as the given interfaces.
template <class Module, class... Interfaces>
void RegisterMethodsAndInterfaces(ContainerBuilder& builder) {
  builder
      .RegisterLookup<Module>([](Container& container) -> Module& {
        Module* module = container.Resolve<IVantor>().Get<Module>();
        return module ? *module : throw ResolveError("The backend module is not configured");
      })
      .template As<Interfaces...>();
}

// A record that the user-state module holds, as itself and as the given interfaces.
template <class Record, class... Interfaces>
void RegisterVantorPersistedData(ContainerBuilder& builder) {
  builder
      .RegisterLookup<Record>([](Container& container) -> Record& {
        Record* record = container.Resolve<IUserStateModule>().GetPersistedData<Record>();
        return record ? *record : throw ResolveError("The user-state record is not configured");
      })
      .template As<Interfaces...>();
}

}  // namespace tessary::vantor
