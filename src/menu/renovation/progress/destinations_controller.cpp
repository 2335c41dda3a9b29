/*
 * Loads the destinations from the client settings and tells how many lie behind the player. The
 * settings hold a list of keys, and each key names a further property with one destination.
 * SettingsUpdated runs on construction and on each settings update, but does nothing once the list
 * is filled, so pointers from GetDestinationAtIndex stay valid as long as the controller.
 */
#include "menu/renovation/progress/destinations_controller.h"

#include "app/shell/user_state/meta_progression_user_state.h"
#include "backend/services/settings/common_methods.h"

namespace tessary::menu {

DestinationsConfig ReadDestinationsConfig(vantor::ICommonMethods& commonMethods) {
  return commonMethods.SettingsData().GetClientProperty(DestinationsConfig::kKey,
                                                        DestinationsConfig());
}

std::vector<DestinationConfig> ReadDestinations(vantor::ICommonMethods& commonMethods,
                                                const DestinationsConfig& config) {
  std::vector<DestinationConfig> destinations;
  // Adds one entry per key, in order, so an index here matches the position in the config.
  for (const std::string& key : config.Destinations) {
    destinations.push_back(
        commonMethods.SettingsData().GetClientProperty(key, DestinationConfig()));
  }
  return destinations;
}

DestinationsController::DestinationsController(MetaProgressionUserStateModel& userState,
                                               vantor::ICommonMethods& commonMethods)
    : _userState(userState), _commonMethods(commonMethods) {
  commonMethods.OnSettingsUpdated.Subscribe(*this, [this](const auto&) { SettingsUpdated(); });
  SettingsUpdated();
}

void DestinationsController::SettingsUpdated() {
  if (!_destinationConfigs.empty()) return;
  _destinationConfigs = ReadDestinations(_commonMethods, ReadDestinationsConfig(_commonMethods));
}

const DestinationConfig* DestinationsController::GetDestinationAtIndex(int index) const {
  if (index < 0 || index >= std::ssize(_destinationConfigs)) return nullptr;
  return &_destinationConfigs[static_cast<std::size_t>(index)];
}

int DestinationsController::GetCompletedDestinations() const {
  // The position counts from 0 and so equals the number completed: at 2, destinations 0 and 1 are
  // done.
  return _userState.CurrentDestination();
}

}  // namespace tessary::menu
