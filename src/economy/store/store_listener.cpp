/*
 * Runs one app store purchase at a time as a coroutine. Purchase opens a session that holds a
 * promise, starts the payment and waits; the store's paid or failed callback for the same product
 * resolves that promise. A payment that matches no session is remembered as interrupted until it
 * is confirmed. Nothing can be bought until a first fetch of the catalogue's products has
 * succeeded.
 */
#include "economy/store/store_listener.h"

#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/store/receipt_validator.h"
#include "foundation/logging/core_logger.h"

namespace tessary::economy {
namespace {

constexpr std::string_view kLogTag = "StoreListener";

// The range check relies on OneTime being the first enumerator and InventoryItemDeposit the last.
StoreProductType StoreTypeOf(vantor::ProductType type) {
  using enum vantor::ProductType;
  if (type < OneTime || type > InventoryItemDeposit)
    throw std::out_of_range("Unexpected ProductType");
  return type == OneTime        ? StoreProductType::NonConsumable
         : type == Subscription ? StoreProductType::Subscription
                                : StoreProductType::Consumable;
}

// Shifts the store's reason by the position of PurchasingUnavailable, which is 4: reason 0 becomes
// 4, and reason 4 becomes 8, UserCancelled. Both enums must keep the same order.
iap::PurchaseError ErrorOf(PurchaseFailureReason reason) {
  return static_cast<iap::PurchaseError>(
      static_cast<int>(iap::PurchaseError::PurchasingUnavailable) + static_cast<int>(reason));
}

iap::PurchaseResult Refuse(iap::PurchaseError error, std::string_view why,
                           const StoreProduct* product) {
  CoreLogger::LogError(why, kLogTag);
  return {.Error = error, .StoreProduct = product ? std::optional(*product) : std::nullopt};
}

}  // namespace

StoreListener::StoreListener(vantor::ICommerceMethods& commerceMethods, IAppStore& appStore)
    : _catalogue(commerceMethods.CommerceData()), _appStore(appStore) {
  appStore.PurchasePaid.Subscribe(*this, &StoreListener::ProcessPurchase);
  appStore.PurchaseFailed.Subscribe(*this, &StoreListener::OnPurchaseFailed);
  if (_catalogue.IsSet()) FetchProducts().Forget();
  commerceMethods.OnCommerceDataUpdated.Subscribe(*this, [this] { FetchProducts().Forget(); });
}

Task<iap::PurchaseResult> StoreListener::Purchase(std::string storeProductId) {
  using enum iap::PurchaseError;
  const StoreProduct* product = GetProduct(storeProductId);
  // Checked first because GetProduct gives null until then, which would otherwise be reported as
  // ProductNotAvailable.
  if (!_initialized) co_return Refuse(NotInitialized, "StoreListener is not initialized", product);
  if (!product || !product->AvailableToPurchase) {
    co_return Refuse(ProductNotAvailable, "Product is not available to purchase", product);
  }
  if (_session) co_return Refuse(AlreadyInProgress, "Purchase is already in progress", product);

  const Promise<iap::PurchaseResult> outcome;
  // Set before the store is called, since a callback that finds no session would file the payment
  // as interrupted.
  _session = {storeProductId, outcome};
  _appStore.InitiatePurchase(storeProductId);
  iap::PurchaseResult result = co_await outcome;
  // Closed before the receipt is read: reading can throw, and a session left open would refuse
  // every later purchase.
  _session.reset();

  result.StoreProduct = *product;
  result.Receipt = ReceiptValidator::GetProductValidatedReceipt(*product);
  co_return result;
}

void StoreListener::ConfirmPendingPurchase(const StoreProduct& product) {
  if (!_initialized) return;
  // Removes every entry with this id, as a product may have been recorded more than once.
  std::erase(_interrupted, product.Id);
  _appStore.ConfirmPendingPurchase(product.Id);
}

Task<> StoreListener::FetchProducts() {
  std::vector<StoreProductDefinition> definitions;
  for (const vantor::ProductData& product : _catalogue.GetProducts()) {
    if (product.HasForeignId())
      definitions.push_back({product.ForeignId, StoreTypeOf(product.Type)});
  }
  const bool additional = _initialized;
  try {
    co_await _appStore.FetchProducts(std::move(definitions));
  } catch (const AppStoreError& error) {
    // _initialized stays as it was: a failed first fetch keeps purchases refused, a failed later
    // one does not stop them.
    co_return CoreLogger::LogError(
        fmt::format("{} error: {} message: {}",
                    additional ? "FetchAdditionalProductsFail" : "OnInitializeFailed",
                    EnumName(error.Reason), error.what()),
        kLogTag);
  }
  _initialized = true;
  CoreLogger::Log(additional ? "FetchAdditionalProductsSuccess" : "OnInitialized", kLogTag);
  // Raised after each successful fetch while anything is unconfirmed, so a listener can hear of
  // the same purchase again.
  if (!_interrupted.empty()) InterruptedPurchaseFound.RaiseGuarded();
}

void StoreListener::ProcessPurchase(const StoreProduct& product) {
  if (!IsBeingBought(product)) return _interrupted.push_back(product.Id);
  // Resolves a copy of the promise: should that resume Purchase at once, the session is reset and
  // its own promise destroyed meanwhile.
  Promise(_session->Outcome).Resolve(iap::PurchaseResult{.Success = true});
}

void StoreListener::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                     const std::string& message) {
  if (!IsBeingBought(product)) return;
  // An earlier purchase was never confirmed: this one goes on with its receipt.
  if (reason == PurchaseFailureReason::DuplicateTransaction && product.HasReceipt()) {
    return ProcessPurchase(product);
  }
  Promise(_session->Outcome)
      .Resolve(iap::PurchaseResult{.Error = ErrorOf(reason), .ErrorMessage = message});
}

}  // namespace tessary::economy
