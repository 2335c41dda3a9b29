#include "main/game_types.h"

#include "platform/engine/assets/type_registry.h"

namespace tessary {

// One line for each room, lowest first.
void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace tessary
