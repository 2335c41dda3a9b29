// Registers the happenings: the client that lists them, the game events that play them, and the
// events' popups.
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
  // The popups of the competitions and of the offer ladder.
  void ConfigurePopups(ContainerBuilder& builder);
};

void RegisterLiveEventTypes(TypeRegistry& types);

}  // namespace tessary
