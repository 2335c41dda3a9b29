// Registers the competitions engine for the whole run: its facade is built on its first
// resolution, by the start-up queue, over the backend client and the game's ports. A port that the
// game's live events do not register is served by a plain one here.
#pragma once

#include "platform/core/container/container.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

class CompetitionsConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterCompetitionsTypes(TypeRegistry& types);

}  // namespace tessary
