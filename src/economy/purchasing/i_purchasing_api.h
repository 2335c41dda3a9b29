// The one entry through which products are bought. A purchase for currencies shows at once and is
// taken back if the server refuses; one for real money shows when the server has its receipt.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "backend/connector/records/track_vars.h"
#include "economy/products/product.h"

namespace tessary::economy {

BOOST_DEFINE_ENUM_CLASS(PurchaseError, None, Exception, NotEnoughCurrency, IapPurchaseError,
                        IapProductPurchaseError)

struct PurchaseResult {
  bool Success = false;
  PurchaseError Error = PurchaseError::None;
  iap::PurchaseError IapError = iap::PurchaseError::None;
  std::exception_ptr Exception;

  static PurchaseResult FailedWith(std::exception_ptr exception) {
    return {.Error = PurchaseError::Exception, .Exception = std::move(exception)};
  }
  static PurchaseResult Misconfigured(const std::string& message) {
    return FailedWith(std::make_exception_ptr(ConfigurationException(message)));
  }
};

class IPurchasingApi {
 public:
  virtual ~IPurchasingApi() = default;

  // Every failure is a result.
  virtual Task<PurchaseResult> Purchase(std::string productId, std::int64_t amount,
                                        orbell::TrackVars trackVars) = 0;

  // These throw ConfigurationException for a product that the catalogue lacks.
  virtual ProductPtr GetProductById(std::string_view productId) = 0;
  virtual ProductPtr GetProductByName(std::string_view name) = 0;
  virtual bool CanBePurchased(std::string_view productId, std::int64_t amount) = 0;

  Task<PurchaseResult> Purchase(const IProduct& product, std::int64_t amount,
                                orbell::TrackVars trackVars) {
    return Purchase(product.Id(), amount, std::move(trackVars));
  }
  bool CanBePurchased(const IProduct& product, std::int64_t amount) {
    return CanBePurchased(product.Id(), amount);
  }
};

}  // namespace tessary::economy
