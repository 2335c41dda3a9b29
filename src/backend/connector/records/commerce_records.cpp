/*
 * Maps the commerce requests, their answers and the values inside them to the names they have on
 * the wire. Each Describe passes its members to a Fields visitor through Wire, name by name, so
 * the string is the protocol and the member may be called differently, as "noOfProductPurchases"
 * and NumProductPurchases are. A record that derives from a request or response describes that
 * base first and its own members after it; a plain value such as PurchaseData starts with its own.
 * A flag like kSingleOrArray belongs to the one call that it is passed to.
 */
#include "backend/connector/records/commerce_records.h"

#include <fmt/format.h>
#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void CommerceWallet::Describe(Fields& f) {
  // The qualified call is needed because this Describe hides the one of the base; without it the
  // fields of CachedResponse would be left out.
  CachedResponse::Describe(f);
  Wire{f}("userId", UserId)("applicationId", ApplicationId)("currency", Currency);
  Wire{f}("amount", Amount)("autoRefillTimestamp", AutoRefillTimestamp);
}

void CommerceWalletsResponse::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("wallet", Wallet);
}

void GetMultipleBalancesResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("wallet", Wallet, kSingleOrArray);
}

void Purchase2Response::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("user", User)("wallets", Wallets, kSingleOrArray);
}

void WalletAndInventoryUpdateResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("newInventory", NewInventory, kSingleOrArray);
  Wire{f}("newBalances", NewBalances, kSingleOrArray);
}

void ItemWithProduct::Describe(Fields& f) {
  Wire{f}("product", Product)("count", Count)("parent", Parent);
}

void CommerceConsumeBundleResponse::Describe(Fields& f) {
  // Goes through the shared update record instead of straight to Response, so newInventory and
  // newBalances come along and Response::Describe still runs once, from inside that call.
  WalletAndInventoryUpdateResponse::Describe(f);
  Wire{f}("awardedProducts", AwardedProducts, kSingleOrArray);
}

void CommerceConsumeProductBatchResponse::Describe(Fields& f) {
  WalletAndInventoryUpdateResponse::Describe(f);
  Wire{f}("unsuccessfulCommerceRequests", UnsuccessfulCommerceRequests, kSingleOrArray);
}

void ExchangeRate::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("rate", Rate);
}

void StartPayoutResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("transactionId", TransactionId)("endUserUrl", EndUserUrl)("result", Result);
}

void PurchaseData::Describe(Fields& f) {
  Wire{f}("productName", ProductName)("noOfProductPurchases", NumProductPurchases);
}

void PurchaseHistory::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("organicUser", IsOrganicUser);
  Wire{f}("historicUserPurchases", HistoricPurchases, kSingleOrArray);
}

void InventoryItemPurchaseData::Describe(Fields& f) { Wire{f}("itemIds", ItemIds, kSingleOrArray); }

void PurchaseTerms::Describe(Fields& f) {
  Wire{f}("product", Product)("currency", Currency)("currencyMultiplier", CurrencyMultiplier);
  Wire{f}("receipt", Receipt)("receiptTransactionId", ReceiptTransactionId);
  Wire{f}("purchaseCurrency", PurchaseCurrency)("purchasePrice", PurchasePrice)("level", Level);
  Wire{f}("purchaseIntent", PurchaseIntent)("campaignKey", CampaignKey);
  Wire{f}("numberOfProducts", NumberOfProducts);
}

void RequestPurchase::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("subscriptionShouldOverwriteUserId", SubscriptionShouldOverwriteUserId);
  // PurchaseTerms is a second base with a Describe of its own, which Request::Describe does not
  // reach. Without this call the purchase would lose its product, receipt and price.
  PurchaseTerms::Describe(f);
}

void RequestPurchase2::Describe(Fields& f) {
  Request::Describe(f);
  // The two flags are joined with | and act on this list together. RequestGetMultipleBalances
  // passes kSingleOrArray alone for the same key.
  Wire{f}("currencies", Currencies, kSingleOrArray | kNullIfEmpty);
  Wire{f}("subscriptionShouldOverwriteUserId", SubscriptionShouldOverwriteUserId);
  Wire{f}("inventoryItemPurchaseData", InventoryItemPurchaseData);
  PurchaseTerms::Describe(f);
}

void RequestPurchaseAndConsumeBundleProduct::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("currencies", Currencies, kSingleOrArray | kNullIfEmpty);
  Wire{f}("productBlacklist", ProductBlacklist, kNullIfEmpty);
  PurchaseTerms::Describe(f);
}

void RequestCommerceDetails::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("currency", Currency);
}

void RequestCacheableCommerceDetails::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("currency", Currency)("productListGroupName", ProductListGroupName);
  Wire{f}("productListCacheEntry", ProductListCacheEntry);
}

void RequestCacheableListProducts::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("productListGroupName", ProductListGroupName);
}

void RequestGetBalance::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("currency", Currency)("localAmount", LocalAmount);
}

void RequestGetMultipleBalances::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("currencies", Currencies, kSingleOrArray);
}

void RequestExchangeRate::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("purchaseCurrency", PurchaseCurrency);
}

void RequestConsumeProduct::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("productName", ProductName)("numberOfProducts", NumberOfProducts)("currency", Currency);
}

void RequestConsumeProductBatch::Describe(Fields& f) {
  Request::Describe(f);
  // Each entry is itself a request record, and its Describe begins with Request::Describe, so an
  // entry is described with the fields of the request base too.
  Wire{f}("commerceRequests", CommerceRequests);
}

void RequestConsumeBundleProduct::Describe(Fields& f) {
  Request::Describe(f);
  // kNullIfEmpty covers the blacklist only; the product name earlier in the chain goes without a
  // flag.
  Wire{f}("productName", ProductName)("productBlacklist", ProductBlacklist, kNullIfEmpty);
}

void SyncWalletsRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("syncSourceUserId", SyncSourceUserId);
}

void RequestStartFullPayout::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("firstName", FirstName)("lastName", LastName)("payoutCountry", PayoutCountry);
  Wire{f}("urlScheme", UrlScheme);
}

std::string CommerceWallet::ToString() const {
  // The numbers in braces are positions in the argument list, so a new field needs both a
  // placeholder and an argument in the matching place. With Currency 3 the text holds currency=3
  // and ends in CacheIdentifier=CommerceWallet_3].
  return fmt::format(
      "[CommerceWallet: userId={0}, applicationId={1}, currency={2}, amount={3}, "
      "autoRefillTimestamp={4}, CacheIdentifier={5}]",
      UserId, ApplicationId, Currency, Amount, AutoRefillTimestamp, CacheIdentifier());
}

}  // namespace tessary::orbell
