// Puts the framework's own systems into the root scope, and starts them.
#pragma once

#include "platform/core/container/container.h"

namespace tessary::quenby {

// The scope must have the frame events and the backend client, with PersistedUserStateSystemData
// among the records of its user-state module. Each system is made when it is first asked for.
void RegisterQuenbySystems(ContainerBuilder& builder);

// Once start-up is done: initializes the loaded services, lets the user state merge, and makes
// navigation known to screens.
void StartQuenbySystems(Container& scope);

}  // namespace tessary::quenby
