// Puts the economy into the root scope, which must have the commerce and inventory modules and an
// app store.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary::quenby {

class EconomyConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

}  // namespace tessary::quenby
