#include "framework/quenby/tracking/tracking_system.h"

#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {

TrackingSystem::TrackingSystem(ITrackingVantorIntegration& integration, ITimeSystem& timeSystem)
    : _integration(integration), _config(integration.GetTrackingConfig()) {
  using enum UserContextKey;
  for (const auto key :
       {game_id, game_mode_tier1, game_mode_tier2, core_level, room_id, round_id}) {
    RegisterUserContextHandler(key, *this);
  }
  if (!_config.Enabled) return;

  const Seconds interval(_config.PingIntervalInSeconds);
  timeSystem.ScheduleTimer(*this, "Ping", interval > 0s ? interval : kDefaultPingInterval, true,
                           [this] { _standardTrackingApi.TrackPing(); });
}

UserContext TrackingSystem::GetUserContext() {
  UserContext context;
  if (!_config.Enabled) return context;
  for (auto& [key, value] : context.Values) {
    if (const auto handler = _handlers[key]) value = handler->GetTrackingVariable(_config, key);
  }
  return context;
}

void TrackingSystem::RegisterUserContextHandler(UserContextKey trackingKey,
                                                IUserContextHandler& handler) {
  _handlers[trackingKey] = handler;
}

DynamicValue TrackingSystem::GetTrackingVariable(const TrackingConfig&, UserContextKey key) {
  if (!_gameContext) return {};
  if (key == UserContextKey::game_id) return _gameContext->GetGameId(_integration.GetUserId());
  auto text = ValueRef::To(*_gameContext).Member(EnumName(key)).Get<std::string>();
  return text.empty() ? DynamicValue() : DynamicValue(std::move(text));
}

}  // namespace tessary::quenby
