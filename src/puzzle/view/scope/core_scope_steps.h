// Steps that the rooms above the puzzle add to every game's initialization queue, such as a
// developer tool that follows the game. The root scope registers the record, and the service of
// each step with a scoped lifetime, so that every game makes its own from the game's services and
// ends it with the game.
#pragma once

#include <vector>

#include "foundation/scopes/init_type.h"

namespace tessary::puzzle {

struct CoreScopeSteps {
  std::vector<InitType> Steps;
};

}  // namespace tessary::puzzle
