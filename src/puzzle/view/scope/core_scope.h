// The scope of the puzzle scene, made anew for every game: it resumes or creates the game, builds
// its controllers around the views that lie below it in the scene, and starts the first turn.
#pragma once

#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary::puzzle {

class CoreScope final : public InitializableLifetimeScope {
 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  std::vector<InitType> InitializationQueue() const override;
  Task<> AfterInitialization(Container* resolver) override;
};

}  // namespace tessary::puzzle
