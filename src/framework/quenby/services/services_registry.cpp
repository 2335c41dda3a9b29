/*
 * Keeps the world's scope and the services that were loaded before it came. A service is injected
 * at once if the scope is there, and queued otherwise.
 */
#include "framework/quenby/services/services_registry.h"

#include <utility>
#include <vector>

#include "framework/quenby/services/service_base.h"
#include "platform/core/log/log.h"

namespace tessary::quenby::ServicesRegistry {
namespace {

struct Registry {
  Handle<Container> Scope;
  std::vector<Handle<ServiceBase>> ServicesToBeInjected;
};

Registry& Current() { return World::Current().System<Registry>(); }

void Inject(ServiceBase& service, Container& scope) {
  try {
    scope.Inject(service);
    service.InitializeService();
  } catch (const std::exception& error) {
    Log::Error(service.TypeName() + ": " + error.what());
  }
}

}  // namespace

void RegisterService(ServiceBase& service) {
  if (Current().Scope) {
    Inject(service, *Current().Scope);
  } else {
    Current().ServicesToBeInjected.emplace_back(service);
  }
}

void RegisterScope(Container& scope) {
  Current().Scope = scope;
  // The queue is emptied before the loop and the scope is already set, so a service loaded during
  // another's Initialize is injected directly and does not change the list being walked.
  for (const auto& service : std::exchange(Current().ServicesToBeInjected, {})) {
    if (service) Inject(*service, scope);
  }
}

}  // namespace tessary::quenby::ServicesRegistry
