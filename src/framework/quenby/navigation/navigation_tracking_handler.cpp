/*
 * Gives the user's location as text: the name of the last entry in the list of trackable
 * locations, or else the root's current sub-screen with its bottom layer. Destroyed entries are
 * dropped before the list is read.
 */
#include "framework/quenby/navigation/navigation_tracking_handler.h"

namespace tessary::quenby {

void NavigationTrackingHandler::AddTrackableLocation(const TrackableLocation* location) {
  if (location) _trackableLocations.emplace_back(location);
}

void NavigationTrackingHandler::RemoveTrackableLocation(const TrackableLocation* location) {
  ForgetDestroyedLocations();
  if (location && !_trackableLocations.empty()) _trackableLocations.pop_back();
}

std::string NavigationTrackingHandler::GetTrackableLocation() {
  ForgetDestroyedLocations();
  if (!_trackableLocations.empty()) return _trackableLocations.back()->LocationName();

  ScreenRoot* screen = _rootScreen ? _rootScreen->CurrentSubScreen() : nullptr;
  if (!screen) return "";
  const ScreenLayer* layer = screen->Layers().GetBottomMostLayer();
  // A screen "Home" gives "Home", and "Home:Shop" when its bottom layer is "Shop".
  return screen->Identity()->AssetName() + (layer ? ":" + layer->Object().Name() : "");
}

// Those of a scene that has been left.
void NavigationTrackingHandler::ForgetDestroyedLocations() {
  std::erase_if(_trackableLocations, [](const auto& location) { return !location; });
}

}  // namespace tessary::quenby
