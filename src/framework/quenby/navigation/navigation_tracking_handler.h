// Tells analytics where the player is: the newest trackable location, or else the current screen's
// name with that of its bottom layer ("Home:Shop").
#pragma once

#include <string>
#include <vector>

#include "framework/quenby/navigation/screen_root.h"
#include "framework/quenby/tracking/user_context.h"

namespace tessary::quenby {

class NavigationTrackingHandler final : public IUserContextHandler, public Owner {
 public:
  void SetRootScreen(ScreenRoot& screen) { _rootScreen = screen; }
  // Both ignore null. Removing takes the newest location, whichever was passed.
  void AddTrackableLocation(const TrackableLocation* location);
  void RemoveTrackableLocation(const TrackableLocation* location);

  std::string GetTrackableLocation();
  DynamicValue GetTrackingVariable(const TrackingConfig&, UserContextKey) override {
    return GetTrackableLocation();
  }

 private:
  void ForgetDestroyedLocations();

  std::vector<Handle<const TrackableLocation>> _trackableLocations;
  Handle<ScreenRoot> _rootScreen;
};

}  // namespace tessary::quenby
