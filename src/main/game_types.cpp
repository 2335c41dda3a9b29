#include "main/game_types.h"

#include "app/shell/accounts/user_management_configurator.h"
#include "app/shell/shell_configurators.h"
#include "app/shell/startup/basic_configurators.h"
#include "app/ui/layer_types.h"
#include "device/device_types.h"
#include "foundation/foundation_types.h"
#include "framework/quenby/quenby_types.h"
#include "platform/engine/assets/type_registry.h"
#include "puzzle/view/puzzle_types.h"

namespace tessary {

// One line for each room, lowest first.
void RegisterGameTypes(TypeRegistry& types) {
  RegisterFoundationTypes(types);
  device::RegisterDeviceTypes(types);
  quenby::RegisterQuenbyTypes(types);
  RegisterShellTypes(types);
  RegisterAccountTypes(types);
  RegisterStartupTypes(types);
  RegisterLayerTypes(types);
  puzzle::RegisterPuzzleTypes(types);
}

}  // namespace tessary
