// Registers the shop, its free gift and its two popups in the root scope.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::shop {

class ShopConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterShopTypes(TypeRegistry& types);

}  // namespace tessary::shop
