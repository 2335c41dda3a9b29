// The renovation's destinations, as the server's settings list them, and the player's place among
// them. Once there are any they stay as they are for this visit of the menu.
#pragma once

#include <vector>

#include "app/shell/records/destination_config.h"
#include "platform/core/events/event.h"

namespace tessary {
class MetaProgressionUserStateModel;
namespace vantor {
class ICommonMethods;
}
}  // namespace tessary

namespace tessary::menu {

// What is missing or unreadable comes as an empty record, so that indices follow the keys.
DestinationsConfig ReadDestinationsConfig(vantor::ICommonMethods& commonMethods);
std::vector<DestinationConfig> ReadDestinations(vantor::ICommonMethods& commonMethods,
                                                const DestinationsConfig& config);

class DestinationsController final : public Owner {
 public:
  DestinationsController(MetaProgressionUserStateModel& userState,
                         vantor::ICommonMethods& commonMethods);

  const std::vector<DestinationConfig>& GetAllDestinations() const { return _destinationConfigs; }
  // These three give null where there is none.
  const DestinationConfig* GetDestinationAtIndex(int index) const;
  const DestinationConfig* GetCurrentDestination() const {
    return GetDestinationAtIndex(GetCompletedDestinations());
  }
  const DestinationConfig* GetNextDestination() const {
    return GetDestinationAtIndex(GetCompletedDestinations() + 1);
  }

  int GetCompletedDestinations() const;
  // Also while nothing is loaded.
  bool CompletedAllDestinations() const {
    return GetCompletedDestinations() >= std::ssize(_destinationConfigs);
  }

 private:
  void SettingsUpdated();

  const MetaProgressionUserStateModel& _userState;
  vantor::ICommonMethods& _commonMethods;
  std::vector<DestinationConfig> _destinationConfigs;
};

}  // namespace tessary::menu
