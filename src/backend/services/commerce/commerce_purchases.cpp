// The commerce module's purchases and consumptions.
#include <algorithm>

#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/user/account_records.h"
#include "platform/core/math/rounding.h"

namespace tessary::vantor {
namespace {

std::string Digits(CurrencyId currencyId) { return std::to_string(static_cast<int>(currencyId)); }

// 4.99 becomes 499. Rounding matters because such a price has no exact binary form, and a result a
// hair below 499 would be cut to 498.
int InHundredths(double price) { return RoundToInt(static_cast<float>(price) * 100.0f); }

// Request must derive from PurchaseTerms. Only that base part is assigned, so the request's other
// fields keep their defaults until the caller sets them.
template <class Request>
Request RequestWith(orbell::PurchaseTerms terms) {
  Request request;
  static_cast<orbell::PurchaseTerms&>(request) = std::move(terms);
  return request;
}

}  // namespace

Task<ProductData> CommerceMethods::RequestPurchaseProduct2(RequestPurchaseProduct2Params parameters,
                                                           bool updateAllLocalWallets) {
  // TermsOf reads the product, so it has to come before the product is moved away below.
  auto request = RequestWith<orbell::RequestPurchase2>(TermsOf(parameters));
  request.CurrencyMultiplier = parameters.CurrencyMultiplier;
  request.SubscriptionShouldOverwriteUserId = parameters.SubscriptionShouldOverwriteUserId;
  request.InventoryItemPurchaseData = parameters.InventoryItemPurchaseData;
  request.TrackVars(parameters.TrackVars);
  // Purchase is a coroutine that takes its arguments by value, so they live on in its frame after
  // this function has returned.
  return Purchase(std::move(request), std::move(parameters.Product), updateAllLocalWallets);
}

Task<ProductData> CommerceMethods::RequestPurchaseProduct2(ProductData product,
                                                           std::string currency,
                                                           int numberOfProducts) {
  // Sets only product, currency and count, with no receipt, level or campaign key. The wallets of
  // the answer are applied in any case.
  auto request = RequestWith<orbell::RequestPurchase2>({.Product = product.ToCommerceProduct(),
                                                        .Currency = std::move(currency),
                                                        .NumberOfProducts = numberOfProducts});
  return Purchase(std::move(request), std::move(product), true);
}

Task<ICommerceMethods::AwardedItems> CommerceMethods::RequestPurchaseAndConsumeBundleProduct(
    RequestPurchaseProduct2Params parameters) {
  auto request = RequestWith<orbell::RequestPurchaseAndConsumeBundleProduct>(TermsOf(parameters));
  // Reads the product's prices and contents, so it must run before the product is moved into
  // OpenPurchasedBundle.
  request.Currencies = CurrenciesToUpdate(parameters.Product);
  request.ProductBlacklist = parameters.ProductBlacklist;
  request.TrackVars(parameters.TrackVars);
  return OpenPurchasedBundle(Send(std::move(request)), std::move(parameters.Product));
}

Task<ICommerceMethods::AwardedItems> CommerceMethods::RequestPurchaseAndConsumeBundleProduct(
    ProductData product, std::string currency) {
  auto request = RequestWith<orbell::RequestPurchaseAndConsumeBundleProduct>(
      {.Product = product.ToCommerceProduct(), .Currency = std::move(currency)});
  request.Currencies = CurrenciesToUpdate(product);
  return OpenPurchasedBundle(Send(std::move(request)), std::move(product));
}

Task<orbell::CommerceProduct> CommerceMethods::RequestVerifyPurchase(
    VerifyPurchaseParams parameters) {
  // Price is sent as given, with no conversion, unlike PurchasePrice in TermsOf.
  auto request =
      RequestWith<orbell::RequestPurchase>({.Product = parameters.Product,
                                            .Currency = Digits(CurrencyId::IAP),
                                            .Receipt = parameters.Receipt,
                                            .ReceiptTransactionId = parameters.ReceiptTransactionId,
                                            .PurchaseCurrency = parameters.PurchaseCurrency,
                                            .PurchasePrice = parameters.Price,
                                            .Level = parameters.Level,
                                            .CampaignKey = CampaignKeyOf(parameters.Product.Name)});
  request.SubscriptionShouldOverwriteUserId = parameters.OverrideSubscriptionAccount;
  // The answer to the purchase is not used. The wallets are brought up to date by a separate
  // query, which therefore has to come after it.
  co_await Send(std::move(request));
  TryUpdateAllLocalWalletData(co_await GetBalances());
  co_return parameters.Product;
}

Task<ProductData> CommerceMethods::RequestConsumeProduct(ProductData product, int numberOfProducts,
                                                         int currency) {
  Apply(co_await Send(orbell::RequestConsumeProduct{
      .ProductName = product.Name, .NumberOfProducts = numberOfProducts, .Currency = currency}));
  co_return product;
}

Task<std::vector<ConsumeProductResult>> CommerceMethods::RequestConsumeProductBatch(
    std::vector<ConsumeProductParams> productsToConsume) {
  orbell::RequestConsumeProductBatch request;
  for (const auto& [product, amount, currency] : productsToConsume) {
    request.CommerceRequests.push_back(
        {.ProductName = product.Name, .NumberOfProducts = amount, .Currency = currency});
  }
  const auto answer = co_await Send(std::move(request));
  Apply(answer);

  std::vector<ConsumeProductResult> results;
  for (const auto& entry : productsToConsume) {
    // The answer names the products that failed, so entries are matched by name, and two entries
    // for one product share the outcome. With A, B, A sent and A reported, the results are false,
    // true, false, in the order given.
    const auto failures =
        std::ranges::count(answer.UnsuccessfulCommerceRequests, entry.Product.Name);
    results.push_back({entry.Product, failures == 0});
  }
  co_return results;
}

Task<ICommerceMethods::AwardedItems> CommerceMethods::RequestConsumeBundleProduct(
    ProductData product) {
  // Goes to OpenBundle directly, so OnProduct2Purchased is not raised: nothing was bought.
  return OpenBundle(Send(orbell::RequestConsumeBundleProduct{.ProductName = product.Name}));
}

Task<ProductData> CommerceMethods::Purchase(orbell::RequestPurchase2 request, ProductData product,
                                            bool updateAllLocalWallets) {
  // Filled in here so that both forms of RequestPurchaseProduct2 ask for wallets by the same rule.
  request.Currencies = CurrenciesToUpdate(product);
  const orbell::Purchase2Response answer = co_await Send(std::move(request));
  // Passing false leaves the wallets as they are; the inventory and the event are not affected by
  // it.
  if (updateAllLocalWallets) TryUpdateAllLocalWalletData(answer.Wallets);
  // An answer without a user keeps the inventory already stored.
  if (answer.User) _inventoryData.Set(answer.User->Inventory);
  // Raised last, so that handlers find wallets and inventory updated. If the request throws,
  // nothing is stored and nothing announced.
  OnProduct2Purchased.RaiseGuarded(product);
  co_return product;
}

Task<ICommerceMethods::AwardedItems> CommerceMethods::OpenBundle(
    Task<orbell::CommerceConsumeBundleResponse> answer) {
  const orbell::CommerceConsumeBundleResponse opened = co_await answer;
  // Stored before the items are returned, so a caller that shows them reads the balances of the
  // same answer.
  Apply(opened);
  AwardedItems items;
  for (const auto& item : opened.AwardedProducts) {
    items.push_back({ProductData::From(item.Product), item.Count});
  }
  co_return items;
}

Task<ICommerceMethods::AwardedItems> CommerceMethods::OpenPurchasedBundle(
    Task<orbell::CommerceConsumeBundleResponse> answer, ProductData product) {
  // A failure in opening leaves here by exception, so the purchase is not announced.
  AwardedItems items = co_await OpenBundle(std::move(answer));
  OnProduct2Purchased.RaiseGuarded(product);
  co_return items;
}

void CommerceMethods::Apply(const orbell::WalletAndInventoryUpdateResponse& answer) {
  TryUpdateAllLocalWalletData(answer.NewBalances);
  _inventoryData.Set(answer.NewInventory);
}

orbell::PurchaseTerms CommerceMethods::TermsOf(
    const RequestPurchaseProduct2Params& parameters) const {
  // Fields that only some requests have, such as the blacklist, the tracking variables and the
  // multiplier, are left to the callers.
  return {.Product = parameters.Product.ToCommerceProduct(),
          .Currency = Digits(parameters.CurrencyId),
          .Receipt = parameters.Receipt,
          .ReceiptTransactionId = parameters.TransactionId,
          .PurchaseCurrency = parameters.PurchaseCurrency,
          .PurchasePrice = InHundredths(parameters.PurchasePrice),
          .Level = parameters.Level,
          .CampaignKey = CampaignKeyOf(parameters.Product.Name),
          .NumberOfProducts = parameters.AmountToPurchase};
}

std::string CommerceMethods::CampaignKeyOf(std::string_view productName) const {
  // Looks in the catalogue as last stored, so an offer that has not been fetched yet gives an
  // empty key.
  const OfferData* offer = _commerceData.GetOrCreateNew().GetOfferForProduct(productName);
  return offer ? offer->CampaignKey : "";
}

std::vector<int> CommerceMethods::CurrenciesToUpdate(const ProductData& product) const {
  // A product priced at 100 of currency 2 that grants 50 of currency 3 gives {2, 3}; if it grants
  // currency 2 instead, the list is just {2}.
  std::vector<int> currencies;
  const auto note = [&](const std::optional<PriceData>& change) {
    if (!change || change->Amount == 0 || change->CurrencyId == CurrencyId::IAP) return;
    const int currency = static_cast<int>(change->CurrencyId);
    if (std::ranges::count(currencies, currency) == 0) currencies.push_back(currency);
  };

  for (const PriceData& price : product.Prices) note(price);
  if (product.Type == ProductType::Bundle && product.BundleData) {
    for (const BundleEntryData& entry : product.BundleData->Entries) {
      // Entries missing from the stored catalogue add nothing. How many of a part the bundle holds
      // does not matter, as only the currency is noted.
      if (const ProductData* part = _commerceData.GetProduct(entry.ProductName))
        note(part->WalletData);
    }
  } else {
    // A bundle without BundleData also ends up here and is judged by its own WalletData.
    note(product.WalletData);
  }
  return currencies;
}

}  // namespace tessary::vantor
