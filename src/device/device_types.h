// Makes sounds, their players and haptic sequences known to asset files.
#pragma once

#include "platform/engine/assets/type_registry.h"

namespace tessary::device {

void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace tessary::device
