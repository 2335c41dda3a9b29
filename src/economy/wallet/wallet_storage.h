// Keeps the balances in step with the commerce module's wallets. A predicted change goes to both;
// the server's amounts are taken whenever no tracked request is pending.
#pragma once

#include <deque>
#include <vector>

#include "economy/currencies/currency_api.h"
#include "economy/synchronization/orbell_synchronization.h"
#include "economy/wallet/i_wallet_storage.h"

namespace tessary::vantor {
class ICommerceMethods;
class ICommonMethods;
}  // namespace tessary::vantor

namespace tessary::economy {

class WalletStorage final : public IWalletStorage, public Owner {
 public:
  WalletStorage(vantor::ICommerceMethods& commerceMethods, vantor::ICommonMethods& commonMethods,
                ICurrencyApi& currencyApi,
                IOrbellSynchronization<DefaultQueueKey>& synchronization);

  const std::vector<const IReadOnlyCurrencyInstance*>& CurrencyInstances() const override {
    return _current;
  }
  bool CanStore(std::string_view currencyId) const override { return _currencyApi.Get(currencyId); }
  void PredictChange(vantor::CurrencyId currencyId, std::int64_t delta) override;

 private:
  void UpdateCurrencyMap();
  CurrencyInstance* Find(vantor::CurrencyId currencyId);
  CurrencyInstance& CreateInstance(vantor::CurrencyId currencyId);
  std::int64_t PersistedAmount(vantor::CurrencyId currencyId) const;
  void TakeServerBalance(vantor::CurrencyId currencyId);
  void Announce(const ICurrency& currency, std::int64_t delta);

  vantor::ICommerceMethods& _commerceMethods;
  ICurrencyApi& _currencyApi;
  std::deque<CurrencyInstance> _instances;  // Replaced ones too: someone may still hold them.
  std::vector<const IReadOnlyCurrencyInstance*> _current;
  Subscription _firstSettings;
};

}  // namespace tessary::economy
