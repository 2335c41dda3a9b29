// The commerce module: the catalogue, the wallets and purchases. It applies what the server answers
// and predicts nothing itself. Its requests share one queue, so they are answered in order.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/commerce/catalogue_data.h"
#include "backend/services/commerce/purchase_history_data.h"
#include "backend/services/commerce/wallet_data.h"
#include "platform/core/async/task.h"

namespace tessary::vantor {

class InventoryPersistedData;

struct RequestPurchaseProduct2Params {
  ProductData Product;
  vantor::CurrencyId CurrencyId{};  // What it is paid in.

  // Of a purchase in the app store.
  std::string Receipt;
  std::string TransactionId;
  std::string PurchaseCurrency;
  double PurchasePrice = 0;

  std::string PurchaseIntent;  // Never sent.
  int AmountToPurchase = 1;
  float CurrencyMultiplier = 1;
  bool SubscriptionShouldOverwriteUserId = false;
  int Level = 0;
  std::vector<std::string> ProductBlacklist;  // For bundles.
  orbell::TrackVars TrackVars;
  std::optional<orbell::InventoryItemPurchaseData> InventoryItemPurchaseData;
};

struct VerifyPurchaseParams {
  orbell::CommerceProduct Product;
  std::string Receipt;
  std::string ReceiptTransactionId;
  int Price = 0;
  std::string PurchaseCurrency;
  int Level = 0;
  bool OverrideSubscriptionAccount = false;
};

struct AwardedItemData {
  vantor::ProductData ProductData;
  int Count = 0;
};

struct ConsumeProductParams {
  ProductData Product;
  int Amount = 0;
  int CurrencyId = 0;
};

struct ConsumeProductResult {
  ProductData Product;
  bool Success = false;
};

class ICommerceMethods {
 public:
  using AwardedItems = std::vector<AwardedItemData>;

  virtual ~ICommerceMethods() = default;

  virtual CommercePersistedData& CommerceData() = 0;
  virtual InventoryPersistedData& InventoryData() = 0;
  virtual PurchaseHistoryPersistedData& PurchaseHistoryData() = 0;

  virtual Task<vantor::CommerceData> RequestGetProducts() = 0;
  virtual Task<vantor::PurchaseHistoryData> RequestGetPurchaseHistory() = 0;
  virtual Task<orbell::ExchangeRate> RequestGetExchangeRate(std::string purchaseCurrencyCode) = 0;

  // Kept on disk until the server has answered, so it is sent again after a restart.
  virtual Task<ProductData> RequestPurchaseProduct2(RequestPurchaseProduct2Params parameters,
                                                    bool updateAllLocalWallets) = 0;
  virtual Task<AwardedItems> RequestPurchaseAndConsumeBundleProduct(
      RequestPurchaseProduct2Params parameters) = 0;

  // The older forms of purchase. `currency` is the id's number, in digits.
  [[deprecated("Use overload instead")]] virtual Task<ProductData> RequestPurchaseProduct2(
      ProductData product, std::string currency, int numberOfProducts) = 0;
  virtual Task<AwardedItems> RequestPurchaseAndConsumeBundleProduct(ProductData product,
                                                                    std::string currency) = 0;
  virtual Task<orbell::CommerceProduct> RequestVerifyPurchase(VerifyPurchaseParams parameters) = 0;

  // These use up products that the player owns.
  virtual Task<ProductData> RequestConsumeProduct(ProductData product, int numberOfProducts,
                                                  int currency) = 0;
  virtual Task<std::vector<ConsumeProductResult>> RequestConsumeProductBatch(
      std::vector<ConsumeProductParams> productsToConsume) = 0;
  virtual Task<AwardedItems> RequestConsumeBundleProduct(ProductData product) = 0;

  virtual Task<WalletData> RequestGetBalance(CurrencyId currencyId) = 0;
  [[deprecated(
      "Please use the batch version of this method.")]] virtual Task<std::vector<WalletData>>
  RequestGetAllBalances() = 0;
  virtual Task<std::vector<WalletData>> RequestGetAllBalancesBatch() = 0;
  // Its answer is not applied to any wallet.
  virtual Task<orbell::CommerceWallet> RequestSyncWallets(
      std::optional<std::int64_t> sourceUserId) = 0;

  // Null for a currency that has no wallet.
  virtual WalletPersistedData* GetPersistedWalletData(CurrencyId currencyId) = 0;
  virtual const std::deque<WalletPersistedData>& GetAllPersistedWalletData() const = 0;
  // Until the server's next word on that wallet. Throw std::invalid_argument if there is none.
  virtual void AddToLocalWallet(CurrencyId currencyId, int amount) = 0;
  virtual void SubtractFromLocalWallet(CurrencyId currencyId, int amount) = 0;
  virtual void TryUpdateAllLocalWalletData(const std::vector<orbell::CommerceWallet>& wallets) = 0;

  // After every purchase, a bundle's too.
  Event<ProductData> OnProduct2Purchased;
  Event<> OnCommerceDataFirstInitialized, OnCommerceDataUpdated;
  // A wallet was overwritten by the server's; after a balance query, the second follows.
  Event<CurrencyId> OnWalletDataUpdated, OnWalletBalanceFetched;
};

}  // namespace tessary::vantor
