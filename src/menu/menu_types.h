// The menu's components and configuration assets.
#pragma once

namespace tessary {
class TypeRegistry;
}

namespace tessary::menu {

void RegisterMenuTypes(TypeRegistry& types);

}  // namespace tessary::menu
