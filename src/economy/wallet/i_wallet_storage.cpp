/*
 * Answers balance queries from the list of instances that the concrete storage supplies, searching
 * it by currency id.
 */
#include "economy/wallet/i_wallet_storage.h"

namespace tessary::economy {

const IReadOnlyCurrencyInstance* IWalletStorage::GetCurrencyInstance(std::string_view id) const {
  for (const auto* instance : CurrencyInstances()) {
    if (instance->Currency().Id() == id) return instance;
  }
  return nullptr;
}

// Stricter than the lookup by id: a different currency object with the same id gives null, whereas
// GetCurrencyAmount accepts it.
const IReadOnlyCurrencyInstance* IWalletStorage::GetCurrencyInstance(
    const ICurrency& currency) const {
  const auto* instance = GetCurrencyInstance(currency.Id());
  return instance && &instance->Currency() == &currency ? instance : nullptr;
}

std::int64_t IWalletStorage::GetCurrencyAmount(const ICurrency& currency) const {
  const auto* instance = GetCurrencyInstance(currency.Id());
  return instance ? instance->Amount() : 0;
}

// With a balance of 100, two entries of 60 would each pass alone, but their total of 120 fails.
bool IWalletStorage::CanConsume(std::span<const CurrencyAmount> amounts) const {
  return EveryTotal(amounts, &CurrencyAmount::Currency, [this](const auto& currency, auto total) {
    return CanConsume(currency, total);
  });
}

}  // namespace tessary::economy
