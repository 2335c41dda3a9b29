/*
 * Ties the catalogue records to their wire names and answers questions about products and offers.
 * The Describe methods hand each field, with its name, to a Fields visitor, and records with a
 * base describe the base's fields first. The lookups are linear scans over the lists that a
 * CommerceDetails holds, so they reflect just what that one record carries.
 * CachableCommerceDetails takes a second path: ExtraCache passes its product list through the
 * cache before the record is stored, and ToCommerceDetails flattens its parts into the form that
 * the lookups work on.
 */
#include "backend/connector/records/catalogue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/records/wire.h"
#include "backend/connector/support/utils.h"

namespace tessary::orbell {
namespace {

// Describes a list together with the flag that tells "sent but empty" from "left out". The
// callback holds the flag by reference, so the record must stay in place while f can still run it.
// Nothing here sets the flag back to false, so a record filled a second time keeps an earlier
// true.
template <class T>
void DescribeCarried(Fields& f, std::string_view name, std::vector<T>& list, bool& carried) {
  Wire{f}(name, list, kSingleOrArray | kKeepOnNull);
  f.OnChange([&carried] { carried = true; });
}

}  // namespace

void CommercePrice::Describe(Fields& f) { Wire{f}("currency", Currency)("amount", Amount); }

void CommerceBundleConfigEntry::Describe(Fields& f) {
  Wire{f}("productName", ProductName)("amount", Amount);
}

void CommerceBundleConfig::Describe(Fields& f) {
  Wire{f}("numberOfEntriesToPick", NumberOfEntriesToPick)("allowDuplicates", AllowDuplicates);
  Wire{f}("bundleEntries", BundleEntries, kSingleOrArray);
}

void InventoryItemConfig::Describe(Fields& f) {
  Wire{f}("templateName", TemplateName)("amount", Amount);
}

void CommerceProduct::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("productId", ProductId)("applicationId", ApplicationId)("type", Type);
  Wire{f}("prices", Prices, kSingleOrArray)("sellPrices", SellPrices, kSingleOrArray);
  Wire{f}("name", Name)("foreignId", ForeignId)("walletAmount", WalletAmount)("config", Config);
  Wire{f}("bundleConfig", BundleConfig)("inventoryItemConfig", InventoryItemConfig);
}

void CommerceAward::Describe(Fields& f) {
  Wire{f}("awardId", AwardId)("awardPrice", AwardPrice)("name", Name);
}

void CommerceSubscription::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("applicationId", ApplicationId)("product", Product)("active", Active);
  Wire{f}("autoRenewing", AutoRenewing)("expiresInUtc", ExpiresInUtc);
  Wire{f}("paymentPending", PaymentPending);
}

void CommerceProductOffer::Describe(Fields& f) {
  Wire{f}("campaignKey", CampaignKey)("productNames", ProductNames, kSingleOrArray);
  Wire{f}("availableItems", AvailableItems)("offerEnds", OfferEnds);
  Wire{f}("limitedSupply", LimitedSupply)("config", Config);
  // Derived from campaignKey and given only a getter, so there is no member behind it to fill. The
  // getter captures this, so the offer must not move while f may still call it.
  f.Property("CampaignName", [this] { return CampaignName(); });
}

// Each list is paired with its own Carries flag; crossing a pair would make the client replace or
// keep the wrong list.
void CommerceDetails::Describe(Fields& f) {
  CachedResponse::Describe(f);
  DescribeCarried(f, "products", Products, CarriesProducts);
  DescribeCarried(f, "awards", Awards, CarriesAwards);
  DescribeCarried(f, "offers", Offers, CarriesOffers);
  DescribeCarried(f, "subscriptions", Subscriptions, CarriesSubscriptions);
}

void CommerceListProductsResponse::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("groupName", GroupName)("products", Products, kSingleOrArray);
}

void CommerceListOfferProductsResponse::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("offers", Offers, kSingleOrArray);
}

void CommerceListSubscriptionsResponse::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("subscriptions", Subscriptions, kSingleOrArray);
}

// The parts are whole records rather than lists, so each one brings its own status, cache key and
// timestamp.
void CachableCommerceDetails::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("products", Products)("offers", Offers)("subscriptions", Subscriptions);
}

// "spring:3" gives "spring", and an empty key gives no name at all. A key that starts with the
// colon, such as ":3", still gives a name, which is the empty string.
std::optional<std::string> CommerceProductOffer::CampaignName() const {
  return CampaignKey.empty() ? std::nullopt : std::optional(GetCampaignKeyNoVersion());
}

// Ask HasEndDate first: without an end date, the marker -1 would be converted as if it were a
// time.
DateTime CommerceProductOffer::GetEndDate() const { return Utils::ToWallClock(OfferEnds); }

// The match is exact and case-sensitive, and covers product names only, not store ids.
bool CommerceProductOffer::HasOfferForProduct(std::string_view productName) const {
  return std::ranges::find(ProductNames, productName) != ProductNames.end();
}

// Prints the end as the raw number, so an offer without one shows offerEnds=-1. Config is left
// out.
std::string CommerceProductOffer::ToString() const {
  return fmt::format(
      "[CommerceProductOffer: campaignKey={0}, productNames={1}, availableItems={2}, "
      "offerEnds={3}, limitedSupply={4}]",
      CampaignKey, fmt::join(ProductNames, ","), AvailableItems, OfferEnds, LimitedSupply);
}

// Looks only at whether an end date is set and not at the clock, so an offer whose end has passed
// still counts.
bool CommerceDetails::HasTimeLimitedOffer() const {
  return std::ranges::any_of(Offers, &CommerceProductOffer::HasEndDate);
}

bool CommerceDetails::HasOfferForProduct(std::string_view productName) const {
  return std::ranges::any_of(
      Offers, [&](const auto& offer) { return offer.HasOfferForProduct(productName); });
}

// Asks whether some bundle in Products lists this product by name; the product itself need not be
// in Products. BundleConfig is tested first because a product that is not a bundle has none to
// dereference.
bool CommerceDetails::HasBundleForProduct(const CommerceProduct& product) const {
  return std::ranges::any_of(Products, [&](const CommerceProduct& bundle) {
    return bundle.BundleConfig &&
           std::ranges::count(bundle.BundleConfig->BundleEntries, product.Name,
                              &CommerceBundleConfigEntry::ProductName) > 0;
  });
}

// When several offers name the product, the first in list order wins.
const CommerceProductOffer* CommerceDetails::GetOfferForProduct(
    const CommerceProduct& product) const {
  const auto found = std::ranges::find_if(
      Offers, [&](const auto& offer) { return offer.HasOfferForProduct(product); });
  return found == Offers.end() ? nullptr : &*found;
}

// Compares the complete key, version included: "spring" does not find the offer keyed "spring:3".
const CommerceProductOffer* CommerceDetails::GetOfferWithCampainKey(
    std::string_view campaignKey) const {
  const auto found = std::ranges::find(Offers, campaignKey, &CommerceProductOffer::CampaignKey);
  return found == Offers.end() ? nullptr : &*found;
}

std::optional<DateTime> CommerceDetails::GetFurthestOfferEndDate() const {
  std::optional<DateTime> furthest;
  for (const CommerceProductOffer& offer : Offers) {
    // An empty optional orders below one with a value, so the first dated offer always replaces
    // the initial nothing. With ends of -1, 1000 and 5000, the first is skipped and the date for
    // 5000 is returned. If no offer has an end, the result stays empty.
    if (offer.HasEndDate()) furthest = std::max(furthest, std::optional(offer.GetEndDate()));
  }
  return furthest;
}

const CommerceProduct* CommerceDetails::GetProduct(std::string_view name) const {
  // A name wins over a store's id that happens to be the same text.
  auto found = std::ranges::find(Products, name, &CommerceProduct::Name);
  // The store id is tried only after the name has failed for the whole list. The HasForeignId test
  // keeps an empty search text from matching a product that has no store id.
  if (found == Products.end()) {
    found = std::ranges::find_if(Products, [&](const CommerceProduct& product) {
      return product.HasForeignId() && product.ForeignId == name;
    });
  }
  return found == Products.end() ? nullptr : &*found;
}

// Gives the product list to the cache as a record of its own, identified by its group name, and
// keeps whatever DoCache returns in its place. This has to happen before the outer record is
// stored, so that the stored record holds the returned list. Offers and subscriptions stay as they
// are.
void CachableCommerceDetails::ExtraCache(OrbellCache& cache) {
  if (Products) Products = cache.DoCache(*Products);
}

// Copies the lists out, so the result does not depend on this record's lifetime. A missing part
// and an empty one both come out as an empty list. Status, cache key and timestamp are not carried
// over, and Awards stays empty because this record has none.
CommerceDetails CachableCommerceDetails::ToCommerceDetails() const {
  CommerceDetails details;
  if (Products) details.Products = Products->Products;
  if (Offers) details.Offers = Offers->Offers;
  if (Subscriptions) details.Subscriptions = Subscriptions->Subscriptions;
  return details;
}

}  // namespace tessary::orbell
