// Holds loaded services back until there is a scope, then injects and initializes them in order. A
// service that fails is logged, and the others go on.
#pragma once

namespace tessary {
class Container;
}

namespace tessary::quenby {

class ServiceBase;

namespace ServicesRegistry {

void RegisterService(ServiceBase& service);
void RegisterScope(Container& scope);

}  // namespace ServicesRegistry
}  // namespace tessary::quenby
