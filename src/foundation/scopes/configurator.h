// One feature's registrations into a scope's container.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {

class IConfigurator {
 public:
  virtual ~IConfigurator() = default;
  virtual void Configure(ContainerBuilder& builder) = 0;
};

}  // namespace tessary
