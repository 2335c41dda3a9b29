// The types that asset files can name, of layers, buttons and what lies over the screens.
#pragma once

#include "platform/engine/assets/type_registry.h"

namespace tessary {

void RegisterLayerTypes(TypeRegistry& types);

}  // namespace tessary
