#include "backend/services/commerce/catalogue_data.h"

#include <algorithm>

namespace tessary::vantor {
namespace {

template <class Data, class Wire>
std::vector<Data> AllFrom(const std::vector<Wire>& records) {
  std::vector<Data> converted;
  for (const Wire& record : records) converted.push_back(Data::From(record));
  return converted;
}

template <class Data, class Wire>
std::optional<Data> AnyFrom(const std::optional<Wire>& record) {
  return record ? std::optional(Data::From(*record)) : std::nullopt;
}

std::vector<orbell::CommercePrice> ToCommercePrices(const std::vector<PriceData>& prices) {
  std::vector<orbell::CommercePrice> converted;
  for (const PriceData& price : prices) converted.push_back(price.ToCommercePrice());
  return converted;
}

}  // namespace

BundleData BundleData::From(const orbell::CommerceBundleConfig& config) {
  BundleData bundle{config.AllowDuplicates, config.NumberOfEntriesToPick};
  for (const auto& entry : config.BundleEntries) bundle.Entries.push_back({entry});
  return bundle;
}

orbell::CommerceBundleConfig BundleData::ToCommerceBundleConfig() const {
  return {NumberOfEntriesToPick, AllowDuplicates, {Entries.begin(), Entries.end()}};
}

void BundleData::Describe(Fields& f) {
  f("_allowDuplicates", AllowDuplicates)("_numberOfEntriesToPick", NumberOfEntriesToPick);
  f("_entries", Entries);
}

ProductData ProductData::From(const orbell::CommerceProduct& product) {
  ProductData data{.ProductId = product.ProductId,
                   .ApplicationId = product.ApplicationId,
                   .Type = static_cast<ProductType>(product.Type),
                   .Prices = AllFrom<PriceData>(product.Prices),
                   .SellPrices = AllFrom<PriceData>(product.SellPrices),
                   .Name = product.Name,
                   .ForeignId = product.ForeignId,
                   .WalletData = AnyFrom<PriceData>(product.WalletAmount),
                   .Config = product.Config,
                   .BundleData = AnyFrom<vantor::BundleData>(product.BundleConfig)};
  if (product.InventoryItemConfig) data.ItemDepositConfigData = {{*product.InventoryItemConfig}};
  return data;
}

orbell::CommerceProduct ProductData::ToCommerceProduct() const {
  orbell::CommerceProduct product{.ProductId = ProductId,
                                  .ApplicationId = ApplicationId,
                                  .Type = static_cast<int>(Type),
                                  .Prices = ToCommercePrices(Prices),
                                  .SellPrices = ToCommercePrices(SellPrices),
                                  .Name = Name,
                                  .ForeignId = ForeignId,
                                  .Config = Config,
                                  .InventoryItemConfig = ItemDepositConfigData};
  if (WalletData) product.WalletAmount = WalletData->ToCommercePrice();
  if (BundleData) product.BundleConfig = BundleData->ToCommerceBundleConfig();
  return product;
}

void ProductData::Describe(Fields& f) {
  f("_productId", ProductId)("_applicationId", ApplicationId)("_type", Type);
  f("_prices", Prices)("_sellPrices", SellPrices)("_name", Name)("_foreignId", ForeignId);
  f("_walletData", WalletData)("_config", Config)("_bundleData", BundleData);
  f("_itemDepositConfigData", ItemDepositConfigData);
}

AwardData AwardData::From(const orbell::CommerceAward& award) {
  return {award.AwardId, AnyFrom<PriceData>(award.AwardPrice), award.Name};
}

void OfferData::Describe(Fields& f) {
  f("_campaignKey", CampaignKey)("_productNames", ProductNames)("_availableItems", AvailableItems);
  f("_offerEnds", OfferEnds)("_limitedSupply", LimitedSupply)("_config", Config);
}

SubscriptionData SubscriptionData::From(const orbell::CommerceSubscription& subscription) {
  return {subscription.ApplicationId, AnyFrom<ProductData>(subscription.Product),
          subscription.Active,        subscription.AutoRenewing,
          subscription.ExpiresInUtc,  subscription.PaymentPending};
}

void SubscriptionData::Describe(Fields& f) {
  f("_applicationId", ApplicationId)("_product", Product)("_active", Active);
  f("_autoRenewing", AutoRenewing)("_expiresInUtc", ExpiresInUtc);
  f("_paymentPending", PaymentPending);
}

const ProductData* CommerceData::GetProduct(std::string_view name) const {
  const auto found = std::ranges::find_if(Products, [&](const ProductData& product) {
    return product.Name == name || (product.HasForeignId() && product.ForeignId == name);
  });
  return found == Products.end() ? nullptr : &*found;
}

const OfferData* CommerceData::GetOfferForProduct(std::string_view productName) const {
  for (const OfferData& offer : Offers) {
    if (offer.HasOfferForProduct(productName)) return &offer;
  }
  return nullptr;
}

void CommerceData::Set(const orbell::CommerceDetails& details) {
  if (details.CarriesProducts) Products = AllFrom<ProductData>(details.Products);
  if (details.CarriesAwards) Awards = AllFrom<AwardData>(details.Awards);
  if (details.CarriesOffers) Offers = AllFrom<OfferData>(details.Offers);
  if (details.CarriesSubscriptions)
    Subscriptions = AllFrom<SubscriptionData>(details.Subscriptions);
}

void CommerceData::Describe(Fields& f) {
  f("_products", Products)("_awards", Awards)("_offers", Offers)("_subscriptions", Subscriptions);
}

}  // namespace tessary::vantor
