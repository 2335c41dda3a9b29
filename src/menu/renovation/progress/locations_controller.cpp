/*
 * Finds the player's location from indices kept in the user state and looks the record up in the
 * destination list on each call, so nothing here has to be kept in step. Completing a location is
 * handed to the user state, and its change event comes back to be raised again with the record
 * that is then current.
 */
#include "menu/renovation/progress/locations_controller.h"

#include "app/shell/user_state/meta_progression_user_state.h"

namespace tessary::menu {
namespace {

// Takes a null destination and an index outside the list, so callers can pass a place past the end
// without checking first.
const LocationConfig* LocationAt(const DestinationConfig* destination, int index) {
  if (!destination || index < 0 || index >= std::ssize(destination->Locations)) return nullptr;
  return &destination->Locations[static_cast<std::size_t>(index)];
}

}  // namespace

LocationsController::LocationsController(MetaProgressionUserStateModel& userState,
                                         DestinationsController& destinationsController)
    : _userState(userState), _destinationsController(destinationsController) {
  userState.CompletedLocationsChanged.Subscribe(
      *this, [this](int, bool forced) { CurrentLocationChanged.Raise(CurrentLocation(), forced); });
}

const LocationConfig* LocationsController::CurrentLocation() const {
  return LocationAt(_destinationsController.GetCurrentDestination(), _userState.CurrentLocation());
}

const LocationConfig* LocationsController::GetNextLocation() const {
  const DestinationConfig* destination = _destinationsController.GetCurrentDestination();
  if (!destination) return nullptr;
  // After the destination's last location the answer is the first one of the next destination.
  const LocationConfig* next = LocationAt(destination, _userState.CurrentLocation() + 1);
  return next ? next : LocationAt(_destinationsController.GetNextDestination(), 0);
}

int LocationsController::GetCompletedLocationsInCurrentDestination() const {
  return _userState.CurrentLocation();
}

// With destinations of 3 and 4 locations, a player at destination 1, location 2 gets 3 + 2 + 1 =
// 6.
int LocationsController::GetTotalCompletedLocations() const {
  int number = 0;
  for (int index = 0;
       const DestinationConfig& destination : _destinationsController.GetAllDestinations()) {
    // The increment stands left of the && so that it happens for each destination.
    if (index++ >= _userState.CurrentDestination() &&
        LocationAt(&destination, _userState.CurrentLocation())) {
      return number + _userState.CurrentLocation() + 1;
    }
    number += static_cast<int>(destination.Locations.size());
  }
  // Reached when no destination holds the place: the sum of all locations, 7 in the example.
  return number;
}

void LocationsController::SetLocationComplete() {
  if (const DestinationConfig* destination = _destinationsController.GetCurrentDestination()) {
    _userState.SetLocationComplete(static_cast<int>(destination->Locations.size()));
  }
}

}  // namespace tessary::menu
