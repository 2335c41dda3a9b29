// The server's catalogue: products, awards, offers and subscriptions. A currency is its id's
// number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/cached_response.h"
#include "platform/core/time/date_time.h"

namespace tessary::orbell {

// Models what can be bought, for what price and under which offers, along with small tests on
// those records. The records refer to one another by product name: bundle entries and offers hold
// names, which CommerceDetails matches against its own lists. The catalogue has two forms, the
// flat CommerceDetails with its lists side by side and CachableCommerceDetails with parts that are
// cached records themselves. ToCommerceDetails turns the second into the first, which is where the
// lookups live. Each Describe lists a record's fields for the wire, so a new field has to be added
// there too.
struct CommercePrice {
  int Currency = 0;
  std::int64_t Amount = 0;
  void Describe(Fields& f);
};

struct CommerceBundleConfigEntry {
  std::string ProductName;
  int Amount = 0;
  void Describe(Fields& f);
};

// What a bundle can contain. Entries point to products by name, so they hold no price or type of
// their own.
struct CommerceBundleConfig {
  int NumberOfEntriesToPick = 0;
  bool AllowDuplicates = false;
  std::vector<CommerceBundleConfigEntry> BundleEntries;
  void Describe(Fields& f);
};

struct InventoryItemConfig {
  std::string TemplateName;
  std::int64_t Amount = 0;
  void Describe(Fields& f);
};

// One product of any kind. Type marks one-time purchases and subscriptions, while being a bundle
// or a deposit depends on whether the matching optional part is present, so these traits are
// tested separately.
struct CommerceProduct : Response {
  std::int64_t ProductId = 0;
  int ApplicationId = 0;
  int Type = 0;
  std::vector<CommercePrice> Prices;
  std::vector<CommercePrice> SellPrices;  // what consuming it yields
  std::string Name;
  std::string ForeignId;                      // its id in the app store
  std::optional<CommercePrice> WalletAmount;  // what it deposits
  std::string Config;                         // JSON
  std::optional<CommerceBundleConfig> BundleConfig;
  // The type is qualified because the member has the same name, which would otherwise hide the
  // type inside this struct.
  std::optional<orbell::InventoryItemConfig> InventoryItemConfig;

  static constexpr int kOneTimeType = 1;
  static constexpr int kSubscriptionType = 8;

  bool IsBundle() const { return BundleConfig.has_value(); }
  bool HasAmount() const { return WalletAmount.has_value(); }
  // Gives 0 both for a product that deposits nothing and for a deposit of 0; HasAmount tells them
  // apart.
  std::int64_t Amount() const { return WalletAmount ? WalletAmount->Amount : 0; }
  bool HasForeignId() const { return !ForeignId.empty(); }
  bool HasConfig() const { return !Config.empty(); }
  bool IsOneTimePurchase() const { return Type == kOneTimeType; }
  bool IsSubscription() const { return Type == kSubscriptionType; }
  void Describe(Fields& f);
};

struct CommerceAward {
  std::string AwardId;
  std::optional<CommercePrice> AwardPrice;
  std::string Name;
  void Describe(Fields& f);
};

// The product is held by value inside the subscription and may be absent, so test it before
// reading.
struct CommerceSubscription : Response {
  int ApplicationId = 0;
  std::optional<CommerceProduct> Product;
  bool Active = false;
  bool AutoRenewing = false;
  std::int64_t ExpiresInUtc = 0;
  bool PaymentPending = false;
  void Describe(Fields& f);
};

struct CommerceProductOffer {
  std::string CampaignKey;  // "name:version"
  std::vector<std::string> ProductNames;
  int AvailableItems = 0;
  std::int64_t OfferEnds = 0;  // epoch milliseconds, or kNone
  int LimitedSupply = 0;       // or kNone
  std::string Config;          // JSON

  // Shared marker for "no end date" and "no supply limit". Zero is a real value for both fields,
  // so test with HasEndDate and HasLimitedSupply rather than comparing with 0.
  static constexpr int kNone = -1;

  // Cuts at the first colon: in "spring:3" it is at index 6, which leaves "spring". Without a
  // colon, find returns npos and substr keeps the whole key.
  std::string GetCampaignKeyNoVersion() const {
    return CampaignKey.substr(0, CampaignKey.find(':'));
  }
  std::optional<std::string> CampaignName() const;
  bool HasAvailableItems() const { return AvailableItems > 0; }
  bool HasLimitedSupply() const { return LimitedSupply != kNone; }
  bool HasEndDate() const { return OfferEnds != kNone; }
  // On the device's wall clock.
  DateTime GetEndDate() const;
  bool HasOfferForProduct(std::string_view productName) const;
  bool HasOfferForProduct(const CommerceProduct& product) const {
    return HasOfferForProduct(product.Name);
  }
  std::string ToString() const;
  void Describe(Fields& f);
};

// A catalogue answer in flat form. The Get methods that return pointers give nullptr when nothing
// matches; otherwise they point into this record's vectors, so the pointer dies when the record is
// destroyed or the list is changed.
struct CommerceDetails : CachedResponse {
  std::vector<CommerceProduct> Products;
  std::vector<CommerceAward> Awards;
  std::vector<CommerceProductOffer> Offers;
  std::vector<CommerceSubscription> Subscriptions;
  // An empty list replaces what the client has; one that the answer left out does not.
  bool CarriesProducts = false, CarriesAwards = false;
  bool CarriesOffers = false, CarriesSubscriptions = false;

  // Fixed text, so all records of this type share one identifier, whatever they contain.
  std::string CacheIdentifier() const { return "commerceDetails"; }
  bool HasProducts() const { return !Products.empty(); }
  bool HasOffers() const { return !Offers.empty(); }
  bool HasTimeLimitedOffer() const;
  bool HasOfferForProduct(std::string_view productName) const;
  bool HasOfferForProduct(const CommerceProduct& product) const {
    return HasOfferForProduct(product.Name);
  }
  bool HasBundleForProduct(const CommerceProduct& product) const;
  const CommerceProductOffer* GetOfferForProduct(const CommerceProduct& product) const;
  const CommerceProductOffer* GetOfferWithCampainKey(std::string_view campaignKey) const;
  std::optional<DateTime> GetFurthestOfferEndDate() const;
  // By its name or its id in the app store.
  const CommerceProduct* GetProduct(std::string_view name) const;
  void Describe(Fields& f);
};

// The products of one group. The group name is also the cache identifier, so lists of different
// groups stay apart, and GroupName must be filled in before the record goes to the cache.
struct CommerceListProductsResponse : CachedResponse {
  std::string GroupName;
  std::vector<CommerceProduct> Products;

  std::string CacheIdentifier() const { return GroupName; }
  void Describe(Fields& f);
};

struct CommerceListOfferProductsResponse : CachedResponse {
  std::vector<CommerceProductOffer> Offers;

  std::string CacheIdentifier() const { return "commerceOfferProductsResponse"; }
  void Describe(Fields& f);
};

struct CommerceListSubscriptionsResponse : CachedResponse {
  std::vector<CommerceSubscription> Subscriptions;

  std::string CacheIdentifier() const { return "commerceSubscriptionResponse"; }
  void Describe(Fields& f);
};

// The catalogue split into parts that each have their own cache key and timestamp, besides those
// of the record as a whole. A part may be absent, which is why each is optional.
struct CachableCommerceDetails : CachedResponse {
  std::optional<CommerceListProductsResponse> Products;
  std::optional<CommerceListOfferProductsResponse> Offers;
  std::optional<CommerceListSubscriptionsResponse> Subscriptions;

  std::string CacheIdentifier() const { return "cachableCommerceDetails"; }
  // Hides the empty ExtraCache of CachedResponse. The base method is not virtual, so this one runs
  // only when called on the concrete type.
  void ExtraCache(OrbellCache& cache);
  CommerceDetails ToCommerceDetails() const;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
