// The platform's in-app purchases. A purchase that was paid stays pending, across runs, until the
// game confirms that it has handed over the goods.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"
#include "platform/core/events/event.h"

namespace tessary {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

class AppStoreError : public std::runtime_error {
 public:
  AppStoreError(InitializationFailureReason reason, const std::string& message)
      : runtime_error(message), Reason(reason) {}

  InitializationFailureReason Reason;
};

struct StoreProductDefinition {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;
};

struct StoreProduct : StoreProductDefinition {
  bool AvailableToPurchase = false;
  double LocalizedPrice = 0;
  std::string LocalizedPriceString;
  std::string IsoCurrencyCode;

  // Of its latest purchase. The receipt, there only while that is pending, is a JSON object with
  // "Store" and "Payload".
  std::string TransactionId;
  std::string Receipt;

  bool HasReceipt() const { return !Receipt.empty(); }
};

class IAppStore {
 public:
  virtual ~IAppStore() = default;

  // Connects if need be, and adds these to the known products. Fails with AppStoreError.
  virtual Task<> FetchProducts(std::vector<StoreProductDefinition> definitions) = 0;
  // Null for one that was not fetched; else it lives as long as the store.
  virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

  // Ends in one of the two events, on a later frame.
  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const std::string& id) = 0;

  // Also raised for a pending purchase of an earlier run, when its product is first fetched.
  Event<StoreProduct> PurchasePaid;
  Event<StoreProduct, PurchaseFailureReason, std::string> PurchaseFailed;
};

}  // namespace tessary
