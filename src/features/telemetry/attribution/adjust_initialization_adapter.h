// The start-up step that starts the attribution service.
#pragma once

#include "features/telemetry/attribution/user_acquisition_config.h"
#include "foundation/scopes/initialization_adapter.h"

namespace tessary::telemetry {

// Hands the service its app token and environment. The remote setting replaces only the rules and
// leaves those two alone, so this step has no need to wait for it.
class AdjustInitializationAdapter final : public InitializationAdapter {
 public:
  AdjustInitializationAdapter(UserAcquisitionConfig& config, IAttributionService& service)
      : _config(config), _service(service) {}

  Task<> Initialize() override {
    _service.Start(_config.GetConfig());
    co_return;
  }

 private:
  const UserAcquisitionConfig& _config;
  IAttributionService& _service;
};

}  // namespace tessary::telemetry
