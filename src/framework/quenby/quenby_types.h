// Lets asset files name the framework's components, assets, actions, models and services.
#pragma once

namespace tessary {
class TypeRegistry;
}

namespace tessary::quenby {

void RegisterQuenbyTypes(TypeRegistry& types);

}  // namespace tessary::quenby
