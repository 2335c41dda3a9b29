// Registers the quests, their day clock and the loader of their icons in the root scope.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::quests {

class QuestsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterQuestTypes(TypeRegistry& types);

}  // namespace tessary::quests
