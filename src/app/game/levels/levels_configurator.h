// What finding and loading boards adds to the program.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

// The scope must have the settings, the user states, a LevelTester and the puzzle's input and
// output.
class LevelsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterLevelTypes(TypeRegistry& types);

}  // namespace tessary
