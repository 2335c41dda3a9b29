// What the asynchronous games, the quests' tracker and the player level add to the program.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

// The scope must have the shell's services, the wallet, the statistics and the local notifications.
class MetaModelsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterMetaTypes(TypeRegistry& types);

}  // namespace tessary
