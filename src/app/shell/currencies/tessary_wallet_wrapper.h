// Reads balances by the game's currency ids ("Swap"), which the wallet knows by the backend's
// ("CustomCurrency1"). Balances change only through transactions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "economy/wallet/i_wallet_storage.h"

namespace tessary {

class TessaryCurrencyData;

class TessaryWalletWrapper {
 public:
  TessaryWalletWrapper(economy::IWalletStorage& walletStorage,
                       TessaryCurrencyData& tessaryCurrencyData)
      : _walletStorage(walletStorage), _tessaryCurrencyData(tessaryCurrencyData) {}

  // An id that the table does not know stays as it is.
  std::string RemapCurrencyId(std::string_view id) const;
  // By either id. Null if the wallet has none.
  const economy::IReadOnlyCurrencyInstance* GetCurrencyInstance(std::string_view id) const {
    return _walletStorage.GetCurrencyInstance(RemapCurrencyId(id));
  }
  std::int64_t GetCurrencyAmount(const economy::ICurrency& currency) const;
  bool CanConsume(const economy::ICurrency& currency, std::int64_t amount) const {
    return GetCurrencyAmount(currency) >= amount;
  }
  // Amounts of one currency add up.
  bool CanConsume(std::span<const economy::CurrencyAmount> amounts) const;

 private:
  const economy::IWalletStorage& _walletStorage;
  const TessaryCurrencyData& _tessaryCurrencyData;
};

}  // namespace tessary
