// Registers the rate-us popup, its controller and the store's review.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::social {

class RateUsConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterRateUsTypes(TypeRegistry& types);

}  // namespace tessary::social
