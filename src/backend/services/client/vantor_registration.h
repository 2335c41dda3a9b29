// Puts the backend client, its modules and their records into a scope.
#pragma once

#include "backend/services/client/i_vantor.h"
#include "backend/services/user_state/user_state_methods.h"
#include "platform/core/container/container.h"

namespace tessary::vantor {

// The configuration, the client with its executor and utilities, and then each module that the
// configuration names: the commerce, settings, event and user modules, the push-messaging override
// when there is one, and the additional modules in their order. The scope must have an
// IMotorEventsProvider.
void RegisterVantor(ContainerBuilder& builder, VantorConfig config);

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
