// Moving n units of a currency is one purchase, of n, of the product that takes or grants one.
#pragma once

#include <string>

#include "economy/purchasing/i_purchasing_api.h"

namespace tessary::IPurchasingExtensions {

Task<economy::PurchaseResult> ConsumeCurrency(economy::IPurchasingApi& api,
                                              const std::string& currencyId, std::int64_t amount,
                                              orbell::TrackVars trackVars);
Task<economy::PurchaseResult> DepositCurrency(economy::IPurchasingApi& api,
                                              const std::string& currencyId, std::int64_t amount,
                                              orbell::TrackVars trackVars);
Task<economy::PurchaseResult> PurchaseFromProductKey(economy::IPurchasingApi& api,
                                                     const std::string& currencyId,
                                                     const std::string& productKey,
                                                     std::int64_t amount,
                                                     orbell::TrackVars trackVars);

}  // namespace tessary::IPurchasingExtensions
