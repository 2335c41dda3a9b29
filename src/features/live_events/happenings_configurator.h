// Registers the happenings: the client that lists them, and the game events that play them.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {

class TypeRegistry;

class HappeningsConfigurator {
 public:
  void Configure(ContainerBuilder& builder);

 private:
  void ConfigureHappenings(ContainerBuilder& builder);
  void ConfigureGameEvent(ContainerBuilder& builder);
};

void RegisterLiveEventTypes(TypeRegistry& types);

}  // namespace tessary
