/*
 * Translates ids through the currency table and answers questions about balances from the wallet's
 * storage.
 */
#include "app/shell/currencies/tessary_wallet_wrapper.h"

#include "app/shell/currencies/tessary_currency_data.h"

namespace tessary {

std::string TessaryWalletWrapper::RemapCurrencyId(std::string_view id) const {
  const auto* data = _tessaryCurrencyData.GetCurrencyData(id);
  return data ? EnumName(data->VantorId) : std::string(id);
}

std::int64_t TessaryWalletWrapper::GetCurrencyAmount(const economy::ICurrency& currency) const {
  const auto* instance = GetCurrencyInstance(currency.Id());
  // A currency that the wallet lacks counts as 0.
  return instance ? instance->Amount() : 0;
}

bool TessaryWalletWrapper::CanConsume(std::span<const economy::CurrencyAmount> amounts) const {
  // With 5 in the wallet, two entries of 3 would each pass alone, but their total of 6 does not.
  return economy::EveryTotal(
      amounts, &economy::CurrencyAmount::Currency,
      [this](const auto& currency, auto total) { return CanConsume(currency, total); });
}

}  // namespace tessary
