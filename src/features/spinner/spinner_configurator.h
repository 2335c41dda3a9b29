// Registers the reward wheels and their popup.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::spinner {

class SpinnerConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterSpinnerTypes(TypeRegistry& types);

}  // namespace tessary::spinner
