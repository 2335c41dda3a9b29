/*
 * Sets up the handlers for the user context and, if tracking is on, a repeating ping.
 */
#include "framework/quenby/tracking/tracking_system.h"

#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {

TrackingSystem::TrackingSystem(ITrackingVantorIntegration& integration, ITimeSystem& timeSystem)
    : _integration(integration), _config(integration.GetTrackingConfig()) {
  _userContextManager.RegisterTrackers();
  // Done even with tracking off, because setting, clearing and reading the game context all go
  // through this handler.
  _gameContextHandler.emplace(*this);
  if (!_config.Enabled) return;

  // Zero or less falls back: 0 gives a ping every 60 seconds, 15 one every 15.
  const Seconds interval(_config.PingIntervalInSeconds);
  timeSystem.ScheduleTimer(*this, "Ping", interval > 0s ? interval : kDefaultPingInterval, true,
                           [this] { _standardTrackingApi.TrackPing(); });
}

// Empty while tracking is off.
UserContext TrackingSystem::GetUserContext() {
  if (!_config.Enabled) return {};
  return _userContextManager.GetUserContext();
}

}  // namespace tessary::quenby
