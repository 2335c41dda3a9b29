// Finds a currency's model by whatever names it. Each lookup gives null if there is none.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/shell/currencies/currency_models.h"

namespace tessary {

// The lookups that callers use, built on three virtual methods. The lookup by type scans Models,
// the one by currency goes through the string version, and the timed ones narrow what Get finds.
class ICurrencyModelProvider {
 public:
  virtual ~ICurrencyModelProvider() = default;

  virtual std::span<CurrencyModel* const> Models() const = 0;
  // By the wallet's id or the game's, in any case.
  virtual CurrencyModel* Get(std::string_view id) const = 0;
  virtual CurrencyModel* Get(vantor::CurrencyId currencyId) const = 0;
  // Goes by the name of the enum value and not by Id(). Unlike the lookup by CurrencyId, it logs
  // nothing on a miss.
  CurrencyModel* Get(const economy::ICurrency& currency) const {
    return Get(EnumName(currency.CurrencyId()));
  }
  template <std::derived_from<CurrencyModel> Model>
  Model* Get() const {
    // The first match in the order of Models wins, so asking for the base TimedCurrencyModel gives
    // the free ticket model, the first timed one in the list below.
    for (CurrencyModel* model : Models()) {
      if (auto* match = dynamic_cast<Model*>(model)) return match;
    }
    return nullptr;
  }

  // By anything that Get takes.
  TimedCurrencyModel* GetTimedCurrency(const auto& key) const {
    // Casting null gives null, so an unknown key and a currency without timed supply, such as
    // Coin, have the same result.
    return dynamic_cast<TimedCurrencyModel*>(Get(key));
  }
  template <std::derived_from<TimedCurrencyModel> Model>
  Model* GetTimedCurrency() const {
    return Get<Model>();
  }
};

class CurrencyModelProvider final : public ICurrencyModelProvider {
 public:
  CurrencyModelProvider(economy::IConfiguration<economy::CurrencyData>& currencyData,
                        CoinCurrencyModel& coin, GemCurrencyModel& gem, SwapCurrencyModel& swap,
                        HintCurrencyModel& hint, FreeTicketCurrencyModel& freeTicket,
                        WildTileCurrencyModel& wildTile, BoostStreakCurrencyModel& boostStreak,
                        MultiplyMultipliersCurrencyModel& multiplyMultipliers,
                        KeyringCurrencyModel& keyring, InviteTokenCurrencyModel& inviteToken)
      : _currencyData(currencyData),
        _currencyModels{&coin,       &gem,        &swap,        &hint,
                        &freeTicket, &wildTile,   &boostStreak, &multiplyMultipliers,
                        &keyring,    &inviteToken} {}

  std::span<CurrencyModel* const> Models() const override { return _currencyModels; }
  using ICurrencyModelProvider::Get;
  // Without the using-declaration above, these overrides would hide the base's lookups by currency
  // and by type.
  CurrencyModel* Get(std::string_view id) const override;
  CurrencyModel* Get(vantor::CurrencyId currencyId) const override;

 private:
  const economy::IConfiguration<economy::CurrencyData>& _currencyData;
  // Not owned: the models must outlive the provider.
  std::vector<CurrencyModel*> _currencyModels;
};

}  // namespace tessary
