// The scene types of everything around the board: players bar, footer, tutorials and reports.
#pragma once

namespace tessary {
class TypeRegistry;
}

namespace tessary::puzzle {

void RegisterHudTypes(TypeRegistry& types);

}  // namespace tessary::puzzle
