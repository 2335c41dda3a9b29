// Sells products. While a purchase is unanswered the wallet ignores the server's balances, so that
// the answer to one purchase does not wipe out the prediction of the next.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/products/i_product_items.h"
#include "economy/purchasing/i_purchasing_api.h"
#include "economy/synchronization/orbell_synchronization.h"
#include "economy/wallet/i_wallet_storage.h"

namespace tessary::economy {

class PurchasingApi final : public IPurchasingApi, public Owner {
 public:
  // The server applies one purchase for each value of this variable.
  static constexpr std::string_view kEconomyTransactionIdKey = "econ_transaction_id";

  PurchasingApi(IProductItems* items, IWalletStorage& walletStorage,
                IConfiguration<ProductDefinition>& products,
                vantor::ICommerceMethods& commerceMethods, IStore& store,
                IOrbellSynchronization<DefaultQueueKey>& synchronization);

  using IPurchasingApi::CanBePurchased;
  using IPurchasingApi::Purchase;
  Task<PurchaseResult> Purchase(std::string productId, std::int64_t amount,
                                orbell::TrackVars trackVars) override;
  ProductPtr GetProductById(std::string_view productId) override;
  ProductPtr GetProductByName(std::string_view name) override;
  bool CanBePurchased(std::string_view productId, std::int64_t amount) override;

 private:
  using Order = vantor::RequestPurchaseProduct2Params;

  // What has been shown ahead of the server.
  struct Prediction {
    ItemAmount Items;
    std::optional<IProductItems::ItemIds> ItemIds;
    std::vector<CurrencyAmount> Changes;
  };

  void FollowCatalogue();
  Task<PurchaseResult> PurchaseVirtual(ProductPtr product, Order order);
  void Predict(const IProduct& product, int amount, Prediction& prediction);
  void Revert(const Prediction& prediction);
  Task<> FetchBalances();
  Task<PurchaseResult> PurchaseRealMoney(ProductPtr product, Order order);
  Task<PurchaseResult> Redeem(ProductPtr product, Order order, iap::PurchaseResult paid);
  Task<> Send(Order order);

  IProductItems* _items;
  IWalletStorage& _walletStorage;
  const IConfiguration<ProductDefinition>& _definitions;
  vantor::ICommerceMethods& _commerceMethods;
  IStore& _store;
  IOrbellSynchronization<DefaultQueueKey>& _synchronization;
  // Every product made so far, kept when it leaves the catalogue: a view that holds one may still
  // ask for it, though it can no longer be bought.
  std::map<std::string, std::shared_ptr<IProduct>, std::less<>> _products;
  std::set<std::string, std::less<>> _offered;  // The ids of the catalogue, as it stands.
  std::set<std::string> _redeeming;             // Store ids whose receipt is with the server.
};

}  // namespace tessary::economy
