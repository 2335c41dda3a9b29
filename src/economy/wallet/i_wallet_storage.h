// The balances as the player sees them: the server's, plus what is predicted but not yet confirmed.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "economy/wallet/currency_instance.h"

namespace tessary::economy {

class PredictionException : public std::runtime_error {
  using runtime_error::runtime_error;
};

// The key under which requests are tracked that hold the server's balances back.
struct DefaultQueueKey {
  auto operator<=>(const DefaultQueueKey&) const = default;
};

class IWalletStorage {
 public:
  virtual ~IWalletStorage() = default;

  // Each lives as long as the storage.
  virtual const std::vector<const IReadOnlyCurrencyInstance*>& CurrencyInstances() const = 0;
  virtual bool CanStore(std::string_view currencyId) const = 0;
  // Changes the balance ahead of the server. When it throws, nothing has changed.
  virtual void PredictChange(vantor::CurrencyId currencyId, std::int64_t delta) = 0;

  // Null if the wallet has none.
  const IReadOnlyCurrencyInstance* GetCurrencyInstance(std::string_view id) const;
  const IReadOnlyCurrencyInstance* GetCurrencyInstance(const ICurrency& currency) const;
  std::int64_t GetCurrencyAmount(const ICurrency& currency) const;
  bool CanConsume(const ICurrency& currency, std::int64_t amount) const {
    return GetCurrencyAmount(currency) >= amount;
  }
  // Amounts of one currency add up.
  bool CanConsume(std::span<const CurrencyAmount> amounts) const;

  // With the currency's id and the signed change.
  Event<std::string, std::int64_t> AddedCurrencyAmount, RemovedCurrencyAmount;
  Event<const IReadOnlyCurrencyInstance&> CurrencyInstanceAdded, CurrencyInstanceRemoved;
};

}  // namespace tessary::economy
