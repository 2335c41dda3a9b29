// The components and assets of the board, the rack and their input, for the files that name them.
#pragma once

#include "platform/engine/assets/type_registry.h"

namespace tessary::puzzle {

void RegisterBoardTypes(TypeRegistry& types);

}  // namespace tessary::puzzle
