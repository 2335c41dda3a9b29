// The economy's side of the app store: one purchase at a time, awaited, with a receipt for the
// server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"
#include "platform/services/store/app_store.h"

namespace tessary::economy {
namespace iap {

// From PurchasingUnavailable on, these are the store's own reasons, in its order.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(PurchaseError,
    None, NotInitialized, AlreadyInProgress, ProductNotAvailable, PurchasingUnavailable,
    ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
    DuplicateTransaction, Unknown)
// clang-format on

struct PurchaseResult {
  bool Success = false;
  PurchaseError Error = PurchaseError::None;
  std::string ErrorMessage;
  std::optional<tessary::StoreProduct> StoreProduct;
  std::string Receipt;
};

}  // namespace iap

class IStore {
 public:
  virtual ~IStore() = default;

  // Null until the store is ready, or if it does not know the id.
  virtual const StoreProduct* GetProduct(std::string_view storeProductId) const = 0;
  // A failure of the store is a result. A success stays pending in the store until it is confirmed.
  virtual Task<iap::PurchaseResult> Purchase(std::string storeProductId) = 0;
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

  // The store ids of what an earlier run paid for and never confirmed. Buying such a product again
  // costs nothing and gives the old receipt.
  virtual std::vector<std::string> InterruptedPurchases() const = 0;
  Event<> InterruptedPurchaseFound;
};

}  // namespace tessary::economy
