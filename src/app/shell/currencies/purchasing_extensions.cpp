/*
 * Turns a move of currency into the purchase of a product. ConsumeCurrency and DepositCurrency
 * find the currency's row in the table and differ in the product key they take from it;
 * PurchaseFromProductKey checks that key and passes the amount on as the quantity. A missing row
 * or a blank key ends the call before it reaches the purchasing API.
 */
#include "app/shell/currencies/purchasing_extensions.h"

#include "app/shell/currencies/tessary_currency_data.h"
#include "platform/core/text/strings.h"

namespace tessary::IPurchasingExtensions {
namespace {

using economy::PurchaseResult;

// Gives the error as a task that is already resolved, so callers receive it the same way as the
// outcome of a real purchase.
Task<PurchaseResult> Misconfigured(const std::string& message) {
  return Task<PurchaseResult>::Resolved(PurchaseResult::Misconfigured(message));
}

}  // namespace

Task<PurchaseResult> ConsumeCurrency(economy::IPurchasingApi& api, const std::string& currencyId,
                                     std::int64_t amount, orbell::TrackVars trackVars) {
  // The table accepts the game's id or the wallet's, so either will do here.
  const auto* data = TessaryCurrencyData::Current().GetCurrencyData(currencyId);
  if (!data)
    return Misconfigured("ConsumeCurrency: Currency data with id " + currencyId + " is null.");
  return PurchaseFromProductKey(api, currencyId, data->ConsumeOneProductKey, amount,
                                std::move(trackVars));
}

Task<PurchaseResult> DepositCurrency(economy::IPurchasingApi& api, const std::string& currencyId,
                                     std::int64_t amount, orbell::TrackVars trackVars) {
  const auto* data = TessaryCurrencyData::Current().GetCurrencyData(currencyId);
  if (!data)
    return Misconfigured("DepositCurrency: Currency data with id " + currencyId + " is null.");
  return PurchaseFromProductKey(api, currencyId, data->DepositOneProductKey, amount,
                                std::move(trackVars));
}

// The currency id serves only the error message; the product key decides what is bought.
Task<PurchaseResult> PurchaseFromProductKey(economy::IPurchasingApi& api,
                                            const std::string& currencyId,
                                            const std::string& productKey, std::int64_t amount,
                                            orbell::TrackVars trackVars) {
  if (IsBlank(productKey)) {
    return Misconfigured("PurchaseFromProductKey: ProductKey is null for currency " + currencyId +
                         ".");
  }
  return api.Purchase(productKey, amount, std::move(trackVars));
}

}  // namespace tessary::IPurchasingExtensions
