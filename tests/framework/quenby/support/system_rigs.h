// What the framework's systems stand on in their tests against the local server: the clock and
// tracking, the shop's systems, and the item templates of lives.
#pragma once

#include <fmt/format.h>

#include <string>

#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/economy/economy_configurator.h"
#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/random/random_provider.h"
#include "framework/quenby/shop/shop_system.h"
#include "framework/quenby/shop/shop_vantor_integration.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_system.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"
#include "platform/core/container/container.h"

namespace tessary::quenby {

inline void RegisterClockAndTracking(ContainerBuilder& builder) {
  builder.Register<TimeProvider>().As<ITimeProvider>();
  builder.Register<TimeSystem>().As<ITimeSystem>();
  builder.Register<TrackingVantorIntegration>().As<ITrackingVantorIntegration>();
  builder.Register<TrackingSystem>().As<ITrackingSystem>();
}

// With the economy's own registrations.
inline void RegisterShopSystems(ContainerBuilder& builder) {
  EconomyConfigurator().Configure(builder);
  RegisterClockAndTracking(builder);
  builder.Register<EconomySystem>().As<IEconomySystem>();
  builder.Register<AssetSystem>().As<IAssetSystem>();
  builder.Register<RandomProvider>().As<IRandomProvider>();
  builder.Register<ShopVantorIntegration>().As<IShopVantorIntegration>();
  builder.Register<ShopSystem>().As<IShopSystem>();
}

// An item template of lives that come back one at a time, as JSON.
inline std::string LifeTemplate(const std::string& name, const std::string& family, int most,
                                int initial, int renewSeconds) {
  return fmt::format(
      R"({{"name": "{}", "actionType": "no_action", "stackable": true, "active": true,
        "published": true, "attributeBundles": [{{"name": "life", "templateAttributes": [
          {{"name": "family", "type": "string", "value": "{}"}},
          {{"name": "max_renew_quantity", "type": "integer", "value": "{}"}},
          {{"name": "initial_quantity", "type": "integer", "value": "{}"}},
          {{"name": "renew_rate_sec", "type": "integer", "value": "{}"}}]}}]}})",
      name, family, most, initial, renewSeconds);
}

// An hour of infinite lives of one family.
inline std::string InfiniteLifeTemplate(const std::string& family) {
  return fmt::format(
      R"({{"name": "infinite_life", "actionType": "no_action", "stackable": false,
        "active": true, "published": true, "expirationDurationMs": 3600000,
        "attributeBundles": [{{"name": "infinite_life", "templateAttributes": [
          {{"name": "family", "type": "string", "value": "{}"}}]}}]}})",
      family);
}

}  // namespace tessary::quenby
