// Puts the balances of the primary and secondary currencies, as the remote tracking settings name
// them, in the context of analytics events. A feature that wants them makes one.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/quenby/tracking/user_context.h"
#include "platform/core/lifetime/owner.h"

namespace tessary::quenby {

class IEconomySystem;
class ITrackingSystem;

class EconomyContextHandler final : public IUserContextHandler, public Owner {
 public:
  EconomyContextHandler(IEconomySystem& economySystem, ITrackingSystem& trackingSystem);

  void HandleWalletUpdate(const std::string& currency, std::int64_t amount) {
    _wallets.insert_or_assign(currency, amount);
  }
  // Nothing until the currency's first update.
  DynamicValue GetTrackingVariable(const TrackingConfig& trackingConfig,
                                   UserContextKey key) override;

 private:
  IEconomySystem& _economySystem;
  std::map<std::string, std::int64_t> _wallets;
};

}  // namespace tessary::quenby
