// The framework's door to analytics: it keeps the contexts that events carry and offers the
// standard events. Its remote settings are read once, when it is made.
#pragma once

#include <optional>

#include "framework/quenby/tracking/game_context.h"
#include "framework/quenby/tracking/standard_tracking_api.h"

namespace tessary::quenby {

class ITimeSystem;

// What the tracking system needs of the backend.
class ITrackingVantorIntegration {
 public:
  virtual ~ITrackingVantorIntegration() = default;

  virtual TrackingConfig GetTrackingConfig() = 0;
  // 0 while there is no player yet.
  virtual std::int64_t GetUserId() = 0;
  virtual void EvaluateAndSubmitEvent(
      const std::string& eventName,
      const OrderedMap<std::string, std::string>& trackedVariables) = 0;
};

class ITrackingSystem {
 public:
  virtual ~ITrackingSystem() = default;

  // Built anew for each call; empty while tracking is off.
  virtual UserContext GetUserContext() = 0;
  // Replaces the key's earlier handler.
  virtual void RegisterUserContextHandler(UserContextKey trackingKey,
                                          IUserContextHandler& handler) = 0;
  virtual void SetGameContext(GameContext gameContext) = 0;
  virtual void ClearGameContext() = 0;
  virtual StandardTrackingApi& GetStandardTrackingApi() = 0;
};

class TrackingSystem final : public ITrackingSystem, public Owner {
 public:
  static constexpr Seconds kDefaultPingInterval = 60s;

  TrackingSystem(ITrackingVantorIntegration& integration, ITimeSystem& timeSystem);

  UserContext GetUserContext() override;
  void RegisterUserContextHandler(UserContextKey trackingKey,
                                  IUserContextHandler& handler) override {
    _userContextManager.RegisterUserContextHandler(trackingKey, handler);
  }
  void SetGameContext(GameContext gameContext) override {
    _gameContextHandler->SetGameContext(std::move(gameContext));
  }
  void ClearGameContext() override { _gameContextHandler->SetGameContext(std::nullopt); }
  StandardTrackingApi& GetStandardTrackingApi() override { return _standardTrackingApi; }

  GameContext* GetGameContext() { return _gameContextHandler->GetGameContext(); }
  UserContextManager& GetUserContextManager() { return _userContextManager; }
  const TrackingConfig& Config() const { return _config; }
  ITrackingVantorIntegration& Integration() const { return _integration; }

 private:
  ITrackingVantorIntegration& _integration;
  const TrackingConfig _config;
  UserContextManager _userContextManager{*this, _config};
  // Made after the manager's own, which it replaces.
  std::optional<GameContextHandler> _gameContextHandler;
  StandardTrackingApi _standardTrackingApi{*this};
};

}  // namespace tessary::quenby
