// Wallets, purchases, consumption and payouts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/catalogue.h"
#include "backend/connector/records/user.h"

namespace tessary::orbell {

// Serves as the whole answer to RequestGetBalance and SyncWalletsRequest and also as an element of
// the wallet lists in other answers, so a changed field shows up in all of those places.
struct CommerceWallet : CachedResponse {
  std::int64_t UserId = 0;
  int ApplicationId = 0;
  int Currency = 0;
  std::int64_t Amount = 0;
  std::int64_t AutoRefillTimestamp = 0;

  // Built from the currency alone: Currency 3 gives "CommerceWallet_3". The user and the
  // application take no part, so the wallets of two users in the same currency have the same
  // identifier.
  std::string CacheIdentifier() const { return "CommerceWallet_" + std::to_string(Currency); }
  std::string ToString() const;
  void Describe(Fields& f);
};

struct CommerceWalletsResponse : CachedResponse {
  std::vector<CommerceWallet> Wallet;

  // A constant, so two answers with different wallets have the same identifier.
  std::string CacheIdentifier() const { return "CommerceWalletsResponse"; }
  void Describe(Fields& f);
};

struct GetMultipleBalancesResponse : Response {
  std::vector<CommerceWallet> Wallet;
  void Describe(Fields& f);
};

struct Purchase2Response : Response {
  std::optional<SessionUser> User;
  std::vector<CommerceWallet> Wallets;
  void Describe(Fields& f);
};

// Answers RequestConsumeProduct directly and is the base of the bundle and batch answers, which
// add what they alone report.
struct WalletAndInventoryUpdateResponse : Response {
  std::vector<Item> NewInventory;
  std::vector<CommerceWallet> NewBalances;
  void Describe(Fields& f);
};

struct ItemWithProduct {
  CommerceProduct Product;
  int Count = 0;
  // Left empty when there is no parent; a default CommerceProduct in its place could not be told
  // from a real one.
  std::optional<CommerceProduct> Parent;
  void Describe(Fields& f);
};

// Shared by RequestConsumeBundleProduct and RequestPurchaseAndConsumeBundleProduct, so a new field
// affects the answers to both.
struct CommerceConsumeBundleResponse : WalletAndInventoryUpdateResponse {
  std::vector<ItemWithProduct> AwardedProducts;
  void Describe(Fields& f);
};

struct CommerceConsumeProductBatchResponse : WalletAndInventoryUpdateResponse {
  std::vector<std::string> UnsuccessfulCommerceRequests;  // product names
  void Describe(Fields& f);
};

struct ExchangeRate : Response {
  // Stays 0 until a value is filled in, so code that divides by the rate has to rule that out
  // first.
  float Rate = 0;
  void Describe(Fields& f);
};

struct StartPayoutResponse : Response {
  std::string TransactionId;
  std::string EndUserUrl;
  std::string Result;
  void Describe(Fields& f);
};

struct PurchaseData {
  std::string ProductName;
  int NumProductPurchases = 0;
  void Describe(Fields& f);
};

struct PurchaseHistory : Response {
  bool IsOrganicUser = false;
  std::vector<PurchaseData> HistoricPurchases;

  bool HasHistoricPurchases() const { return !HistoricPurchases.empty(); }
  void Describe(Fields& f);
};

struct InventoryItemPurchaseData {
  std::vector<std::string> ItemIds;  // chosen by the client for the items that the purchase adds
  void Describe(Fields& f);
};

// What the three purchase requests have in common.
struct PurchaseTerms {
  CommerceProduct Product;
  // Text here, while CommerceWallet::Currency is an int: currency 3 is "3" in a purchase and 3 in
  // a wallet, and code that compares the two has to convert one of them.
  std::string Currency;  // the currency's number, in digits
  float CurrencyMultiplier = 0;
  std::string Receipt;
  std::string ReceiptTransactionId;
  std::string PurchaseCurrency;  // the code of the store price's currency
  // A price of 4.99 is stored as 499, which an int holds exactly and a float would not.
  int PurchasePrice = 0;         // in hundredths
  int Level = 0;
  std::string PurchaseIntent;
  std::string CampaignKey;
  int NumberOfProducts = 0;
  void Describe(Fields& f);
};

// Both bases have a Describe, so the record needs one of its own that calls the two in turn;
// without it, a call by that name would be ambiguous.
struct RequestPurchase : Request<SessionUser>, PurchaseTerms {
  static constexpr APIAttribute kApi{
      .Uri = "commerce/purchase", .QueueId = "commerce", .Persisted = true};
  bool SubscriptionShouldOverwriteUserId = false;
  void Describe(Fields& f);
};

struct RequestPurchase2 : Request<Purchase2Response>, PurchaseTerms {
  static constexpr APIAttribute kApi{
      .Uri = "commerce/purchase2", .QueueId = "commerce", .Persisted = true};
  std::vector<int> Currencies;  // whose wallets the answer carries
  bool SubscriptionShouldOverwriteUserId = false;
  // The member has the same name as its type, so orbell:: is needed to reach the type from inside
  // the struct. Being optional, it keeps "no data" apart from an empty list of ids.
  std::optional<orbell::InventoryItemPurchaseData> InventoryItemPurchaseData;
  void Describe(Fields& f);
};

struct RequestPurchaseAndConsumeBundleProduct : Request<CommerceConsumeBundleResponse>,
                                                PurchaseTerms {
  // Leaves Persisted at its default, while the two other purchase requests set it to true.
  static constexpr APIAttribute kApi{.Uri = "commerce/purchaseAndConsumeBundleProduct",
                                     .QueueId = "commerce"};
  std::vector<int> Currencies;
  std::vector<std::string> ProductBlacklist;
  void Describe(Fields& f);
};

struct RequestCommerceDetails : Request<CommerceDetails> {
  static constexpr APIAttribute kApi{.Uri = "commerce/readDetails", .QueueId = "commerce"};
  std::string Currency;
  void Describe(Fields& f);
};

struct RequestCacheableCommerceDetails : Request<CachableCommerceDetails> {
  static constexpr APIAttribute kApi{.Uri = "commerce/cacheableReadDetails", .QueueId = "commerce"};
  std::string Currency;
  std::string ProductListGroupName;
  // The entry has the base type of RequestCacheableListProducts, which lacks that record's
  // ProductListGroupName; the group name therefore stands beside it in this request.
  std::optional<CacheableRequest<CommerceListProductsResponse>> ProductListCacheEntry;
  void Describe(Fields& f);
};

struct RequestCacheableListProducts : CacheableRequest<CommerceListProductsResponse> {
  static constexpr APIAttribute kApi{.Uri = "commerce/cacheableListProducts",
                                     .QueueId = "commerce"};
  std::string ProductListGroupName;
  void Describe(Fields& f);
};

struct RequestGetBalance : Request<CommerceWallet> {
  static constexpr APIAttribute kApi{.Uri = "commerce/getBalance", .QueueId = "commerce"};
  std::string Currency;
  int LocalAmount = 0;
  void Describe(Fields& f);
};

struct RequestGetMultipleBalances : Request<GetMultipleBalancesResponse> {
  static constexpr APIAttribute kApi{.Uri = "commerce/getMultipleBalances", .QueueId = "commerce"};
  std::vector<int> Currencies;
  void Describe(Fields& f);
};

struct RequestExchangeRate : Request<ExchangeRate> {
  static constexpr APIAttribute kApi{.Uri = "commerce/exchangeRate", .QueueId = "commerce"};
  std::string PurchaseCurrency;
  void Describe(Fields& f);
};

struct RequestConsumeProduct : Request<WalletAndInventoryUpdateResponse> {
  static constexpr APIAttribute kApi{.Uri = "commerce/consumeProduct", .QueueId = "commerce"};
  std::string ProductName;
  // Starts at 0, not 1, so a caller that wants a single product has to set it.
  int NumberOfProducts = 0;
  int Currency = 0;
  void Describe(Fields& f);
};

struct RequestConsumeProductBatch : Request<CommerceConsumeProductBatchResponse> {
  static constexpr APIAttribute kApi{.Uri = "commerce/consumeProductBatch", .QueueId = "commerce"};
  // Whole request records rather than a smaller value type. Their kApi is static, so it is no part
  // of an entry; the batch has its own.
  std::vector<RequestConsumeProduct> CommerceRequests;
  void Describe(Fields& f);
};

struct RequestConsumeBundleProduct : Request<CommerceConsumeBundleResponse> {
  static constexpr APIAttribute kApi{.Uri = "commerce/consumeBundleProduct", .QueueId = "commerce"};
  std::string ProductName;
  std::vector<std::string> ProductBlacklist;
  void Describe(Fields& f);
};

struct SyncWalletsRequest : Request<CommerceWallet> {
  static constexpr APIAttribute kApi{
      .Uri = "commerce/syncWallets", .QueueId = "commerce", .Persisted = true};
  // Empty means that no source user was named, which is kept apart from an id of 0.
  std::optional<std::int64_t> SyncSourceUserId;
  void Describe(Fields& f);
};

// Adds no fields and therefore has no Describe of its own; the one inherited from Request serves.
// Its URI lies under "crosspromo", yet it names the same queue as the commerce calls.
struct RequestPurchaseHistory : Request<PurchaseHistory> {
  static constexpr APIAttribute kApi{.Uri = "crosspromo/purchaseHistory", .QueueId = "commerce"};
};

struct RequestStartFullPayout : Request<StartPayoutResponse> {
  // Names a queue of its own, "payments", where the other requests here name "commerce".
  static constexpr APIAttribute kApi{
      .Uri = "payments/startFullPayout", .QueueId = "payments", .Persisted = true};
  std::string FirstName;
  std::string LastName;
  std::string PayoutCountry;
  std::string UrlScheme;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
