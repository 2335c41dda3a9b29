/*
 * Registers the screens' configurations and views, the hopping row and the online services'
 * configuration in a single call; a type missing from the list is not registered here.
 */
#include "foundation/foundation_types.h"

#include "foundation/motor/motor_services.h"
#include "foundation/screens/hopping_row.h"
#include "foundation/screens/loading_screen.h"
#include "foundation/screens/message_box.h"
#include "foundation/screens/screen_locker.h"

namespace tessary {

void RegisterFoundationTypes(TypeRegistry& types) {
  types.Add<LoadingScreenConfig, LoadingScreenView, ScreenLockerConfig, ScreenLockerView,
            MessageBoxConfig, MessageBoxView, HoppingRow, MotorServicesConfig>();
}

}  // namespace tessary
