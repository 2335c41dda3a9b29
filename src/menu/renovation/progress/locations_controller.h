// The location that the player is restoring, and the way from it to the next.
#pragma once

#include "menu/renovation/progress/destinations_controller.h"

namespace tessary::menu {

// Locations are null where there is none, and otherwise last as long as the menu's scope.
class LocationsController final : public Owner {
 public:
  LocationsController(MetaProgressionUserStateModel& userState,
                      DestinationsController& destinationsController);

  const LocationConfig* CurrentLocation() const;
  const LocationConfig* GetNextLocation() const;
  // False when the content has run out: nothing is left, or only what is still to come.
  bool HasLocationToRestore() const { return CurrentLocation() && !CurrentLocation()->ComingSoon; }

  int GetCompletedLocationsInCurrentDestination() const;
  // The current area's number, counted from 1 over all destinations; at most the last one's.
  int GetTotalCompletedLocations() const;
  void SetLocationComplete();

  // With whether it was jumped to. Finishing a destination does not raise it.
  Event<const LocationConfig*, bool> CurrentLocationChanged;
  // For whoever wants a LocationDisplayController to show another location.
  Event<const LocationConfig*> ActiveLocationChanged;

 private:
  MetaProgressionUserStateModel& _userState;
  const DestinationsController& _destinationsController;
};

}  // namespace tessary::menu
