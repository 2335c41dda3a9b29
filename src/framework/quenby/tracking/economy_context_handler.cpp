/*
 * Wallet updates flow into a map by currency, and the tracking system reads them back when it
 * builds the user context. The tracking settings decide which currency answers each of the two
 * keys.
 */
#include "framework/quenby/tracking/economy_context_handler.h"

#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::quenby {

EconomyContextHandler::EconomyContextHandler(IEconomySystem& economySystem,
                                             ITrackingSystem& trackingSystem)
    : _economySystem(economySystem) {
  _economySystem.OnWalletDataUpdated.Subscribe(*this, &EconomyContextHandler::HandleWalletUpdate);
  trackingSystem.RegisterUserContextHandler(UserContextKey::primary_currency_balance, *this);
  trackingSystem.RegisterUserContextHandler(UserContextKey::secondary_currency_balance, *this);
}

DynamicValue EconomyContextHandler::GetTrackingVariable(const TrackingConfig& trackingConfig,
                                                        UserContextKey key) {
  // Null marks a key that is not about a currency; it gets the same empty answer as a currency
  // left unnamed.
  const std::string* currency =
      key == UserContextKey::primary_currency_balance     ? &trackingConfig.PrimaryCurrency
      : key == UserContextKey::secondary_currency_balance ? &trackingConfig.SecondaryCurrency
                                                          : nullptr;
  if (!currency || currency->empty()) return {};
  const auto wallet = _wallets.find(*currency);
  // With "gold" as the primary currency, an update to 250 answers 250 and a later one to 0 answers
  // 0, which is still a value; a currency with no update yet has none.
  return wallet != _wallets.end() ? DynamicValue(wallet->second) : DynamicValue();
}

}  // namespace tessary::quenby
