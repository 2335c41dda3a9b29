#include "foundation/screens/loading_screen.h"

#include "foundation/logging/core_logger.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary {

LoadingScreenController::LoadingScreenController(IMotorEventsProvider& motorEventsProvider,
                                                 IFactory<ILoadingScreenView>& factory)
    : _view(factory) {
  motorEventsProvider.OnLateUpdate.Subscribe(*this, [this] { UpdateView(); });
}

void LoadingScreenController::ShowLoadingScreen() {
  ++_showScreenRequests;
  UpdateView();
}

// A hide too many is forgotten, as an unlock too many is: counted below zero, it would leave the
// next scene change uncovered.
void LoadingScreenController::HideLoadingScreen() {
  if (_showScreenRequests > 0) {
    --_showScreenRequests;
    return;
  }
  CoreLogger::LogError(
      "Excessive hide operations detected for the loading screen. Ensure the screen is visible "
      "before attempting another hide.",
      "LoadingScreenController");
}

void LoadingScreenController::Dispose() {
  _showScreenRequests = 0;
  UpdateView();
}

}  // namespace tessary
