/*
 * Hands each service to the registry as it loads; DidOnEnable runs after that, perhaps on an
 * initialized service.
 */
#include "framework/quenby/services/service_base.h"

#include "framework/quenby/services/services_registry.h"

namespace tessary::quenby {

void ServiceBase::InitializeService() {
  _isInitialized = true;
  Initialize();
}

void ServiceBase::OnLoaded() {
  ServicesRegistry::RegisterService(*this);
  DidOnEnable();
}

}  // namespace tessary::quenby
