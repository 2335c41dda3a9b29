// The commerce module. It fetches the catalogue and the balances at every login, and again on a
// return to the foreground once they are old.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "platform/core/async/cancellation.h"

namespace tessary::vantor {

struct CommerceSettings {
  // One record is made per entry, and balance queries name just these currencies.
  std::vector<CurrencyId> Wallets;
  // This switch and the next govern the fetch at login and the refresh; a direct call to a Request
  // method ignores them.
  bool FetchProducts = true;
  bool FetchWallets = true;
  std::chrono::minutes RefreshInterval{30};
};

// Wallets in the answers to purchases, consumptions and balance queries go through
// UpdateLocalWalletData, which writes them over the local ones and raises OnWalletDataUpdated.
// Answers that carry an inventory replace that record too. Keep new requests on this path, so that
// listeners hear of the change.
class CommerceMethods final : public VantorMethods, public ICommerceMethods {
 public:
  using KnownAs = ModuleTypes<ICommerceMethods>;

  CommerceMethods(const VantorMethodsParams& params, CommerceSettings settings);

  CommercePersistedData& CommerceData() override { return _commerceData; }
  InventoryPersistedData& InventoryData() override { return _inventoryData; }
  PurchaseHistoryPersistedData& PurchaseHistoryData() override { return _purchaseHistoryData; }

  // The type is qualified because the method CommerceData above hides its name within the class.
  Task<vantor::CommerceData> RequestGetProducts() override;
  Task<vantor::PurchaseHistoryData> RequestGetPurchaseHistory() override;
  Task<orbell::ExchangeRate> RequestGetExchangeRate(std::string purchaseCurrencyCode) override;

  Task<ProductData> RequestPurchaseProduct2(RequestPurchaseProduct2Params parameters,
                                            bool updateAllLocalWallets) override;
  Task<AwardedItems> RequestPurchaseAndConsumeBundleProduct(
      RequestPurchaseProduct2Params parameters) override;
  Task<ProductData> RequestPurchaseProduct2(ProductData product, std::string currency,
                                            int numberOfProducts) override;
  Task<AwardedItems> RequestPurchaseAndConsumeBundleProduct(ProductData product,
                                                            std::string currency) override;
  Task<orbell::CommerceProduct> RequestVerifyPurchase(VerifyPurchaseParams parameters) override;

  Task<ProductData> RequestConsumeProduct(ProductData product, int numberOfProducts,
                                          int currency) override;
  Task<std::vector<ConsumeProductResult>> RequestConsumeProductBatch(
      std::vector<ConsumeProductParams> productsToConsume) override;
  Task<AwardedItems> RequestConsumeBundleProduct(ProductData product) override;

  Task<WalletData> RequestGetBalance(CurrencyId currencyId) override;
  Task<std::vector<WalletData>> RequestGetAllBalances() override;
  Task<std::vector<WalletData>> RequestGetAllBalancesBatch() override;
  Task<orbell::CommerceWallet> RequestSyncWallets(
      std::optional<std::int64_t> sourceUserId) override;

  WalletPersistedData* GetPersistedWalletData(CurrencyId currencyId) override;
  const std::deque<WalletPersistedData>& GetAllPersistedWalletData() const override {
    return _walletDatas;
  }
  // Changes the stored amount at once and sends nothing. OnWalletDataUpdated is not raised here;
  // it is kept for the server's answers.
  void AddToLocalWallet(CurrencyId currencyId, int amount) override {
    RequireWallet(currencyId).AddAmount(amount);
  }
  void SubtractFromLocalWallet(CurrencyId currencyId, int amount) override {
    RequireWallet(currencyId).SubtractAmount(amount);
  }
  void TryUpdateAllLocalWalletData(const std::vector<orbell::CommerceWallet>& wallets) override;

  // Login does not wait for this: the task is let go and retries by itself until a fetch succeeds
  // or OnLogout cancels the source.
  void OnLogin(const LoginResult&) override { FetchUntilItWorks(_loginFetch.Restart()).Forget(); }
  void OnLogout(bool clearPersistence) override;
  void TryRefreshData() override;

 private:
  Task<> FetchUntilItWorks(CancellationToken token);
  Task<> FetchServerData();
  Task<std::vector<orbell::CommerceWallet>> GetBalances();
  // For callers that cannot go on without the wallet; GetPersistedWalletData is the form that
  // answers with null.
  WalletPersistedData& RequireWallet(CurrencyId currencyId);
  void UpdateLocalWalletData(const orbell::CommerceWallet& wallet);

  Task<ProductData> Purchase(orbell::RequestPurchase2 request, ProductData product,
                             bool updateAllLocalWallets);
  Task<AwardedItems> OpenBundle(Task<orbell::CommerceConsumeBundleResponse> answer);
  // A bundle that was bought is announced like any other purchase, once it is opened.
  Task<AwardedItems> OpenPurchasedBundle(Task<orbell::CommerceConsumeBundleResponse> answer,
                                         ProductData product);
  // Used for consumptions, whose answers carry balances and inventory together.
  void Apply(const orbell::WalletAndInventoryUpdateResponse& answer);
  orbell::PurchaseTerms TermsOf(const RequestPurchaseProduct2Params& parameters) const;
  // Empty when the stored catalogue has no offer for the product.
  std::string CampaignKeyOf(std::string_view productName) const;
  // The wallets that a purchase of the product changes, for the server to answer with.
  std::vector<int> CurrenciesToUpdate(const ProductData& product) const;

  CommerceSettings _settings;
  // Obtained from the user module and held by reference, so it must outlive this one. Purchases
  // and consumptions write to it here.
  InventoryPersistedData& _inventoryData;
  // Filled by the constructor and never resized after, so pointers from GetPersistedWalletData
  // stay good for the module's lifetime.
  std::deque<WalletPersistedData> _walletDatas;
  CommercePersistedData _commerceData;
  PurchaseHistoryPersistedData _purchaseHistoryData;
  // When FetchServerData last had its balances answered. Empty before that and after logout;
  // balance queries made directly do not set it.
  std::optional<DateTime> _balancesFetchedAt;
  CancellationSource _loginFetch;
};

}  // namespace tessary::vantor
