// What analytics and install attribution add to the root scope.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::telemetry {

class TrackingConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

class UserAcquisitionConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterTelemetryTypes(TypeRegistry& types);

}  // namespace tessary::telemetry
