// The puzzle's components and assets, as asset files name them.
#pragma once

namespace tessary {
class TypeRegistry;
}

namespace tessary::puzzle {

void RegisterPuzzleTypes(TypeRegistry& types);

}  // namespace tessary::puzzle
