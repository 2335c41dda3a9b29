// The product catalogue as the client keeps it between runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/catalogue.h"
#include "backend/services/client/persisted_data.h"
#include "backend/services/client/vantor_config.h"

namespace tessary::vantor {

// Travels as its number.
enum class ProductType {
  OneTime = 1,
  Consumable,
  WalletDeposit,
  ClientDefined,
  Paywall,
  FacebookConnect,
  Bundle,
  Subscription,
  InventoryItemDeposit,
};

struct PriceData {
  vantor::CurrencyId CurrencyId{};
  std::int64_t Amount = 0;

  static PriceData From(const orbell::CommercePrice& price) {
    return {static_cast<vantor::CurrencyId>(price.Currency), price.Amount};
  }
  orbell::CommercePrice ToCommercePrice() const { return {static_cast<int>(CurrencyId), Amount}; }
  void Describe(Fields& f) { f("_currencyId", CurrencyId)("_amount", Amount); }
};

struct BundleEntryData : orbell::CommerceBundleConfigEntry {
  void Describe(Fields& f) { f("_productName", ProductName)("_amount", Amount); }
};

struct BundleData {
  bool AllowDuplicates = false;
  int NumberOfEntriesToPick = 0;
  std::vector<BundleEntryData> Entries;

  static BundleData From(const orbell::CommerceBundleConfig& config);
  orbell::CommerceBundleConfig ToCommerceBundleConfig() const;
  void Describe(Fields& f);
};

struct ItemDepositConfigData : orbell::InventoryItemConfig {
  void Describe(Fields& f) { f("_templateName", TemplateName)("_amount", Amount); }
};

struct ProductData {
  std::int64_t ProductId = 0;
  int ApplicationId = 0;
  ProductType Type{};
  std::vector<PriceData> Prices;
  std::vector<PriceData> SellPrices;  // What consuming it yields.
  std::string Name;
  std::string ForeignId;                // Its id in the app store.
  std::optional<PriceData> WalletData;  // What it deposits.
  std::string Config;                   // JSON
  std::optional<vantor::BundleData> BundleData;
  std::optional<vantor::ItemDepositConfigData> ItemDepositConfigData;

  bool HasForeignId() const { return !ForeignId.empty(); }
  bool HasWalletData() const { return WalletData.has_value(); }
  bool HasConfig() const { return !Config.empty(); }
  bool HasBundleData() const { return BundleData.has_value(); }

  static ProductData From(const orbell::CommerceProduct& product);
  orbell::CommerceProduct ToCommerceProduct() const;
  void Describe(Fields& f);
};

struct AwardData {
  std::string AwardId;
  std::optional<PriceData> AwardPrice;
  std::string Name;

  static AwardData From(const orbell::CommerceAward& award);
  void Describe(Fields& f) { f("_awardId", AwardId)("_awardPrice", AwardPrice)("_name", Name); }
};

struct OfferData : orbell::CommerceProductOffer {
  static OfferData From(const orbell::CommerceProductOffer& offer) { return {offer}; }
  bool HasEndDate() const { return OfferEnds > 0; }
  void Describe(Fields& f);
};

struct SubscriptionData {
  int ApplicationId = 0;
  std::optional<ProductData> Product;
  bool Active = false;
  bool AutoRenewing = false;
  std::int64_t ExpiresInUtc = 0;
  bool PaymentPending = false;

  static SubscriptionData From(const orbell::CommerceSubscription& subscription);
  void Describe(Fields& f);
};

struct CommerceData {
  std::vector<ProductData> Products;
  std::vector<AwardData> Awards;
  std::vector<OfferData> Offers;
  std::vector<SubscriptionData> Subscriptions;

  // By its name or its id in the app store.
  const ProductData* GetProduct(std::string_view name) const;
  const OfferData* GetOfferForProduct(std::string_view productName) const;
  bool HasOfferForProduct(std::string_view productName) const {
    return GetOfferForProduct(productName) != nullptr;
  }
  bool HasProducts() const { return !Products.empty(); }

  // A list that the answer does not carry stays as it was.
  void Set(const orbell::CommerceDetails& details);
  void Describe(Fields& f);
};

// What its queries refer to is replaced by the next catalogue.
class CommercePersistedData final : public VantorPersistedData<CommerceData> {
 public:
  explicit CommercePersistedData(Environment environment)
      : VantorPersistedData(environment, "commerce") {}

  const std::vector<ProductData>& GetProducts() const { return GetOrCreateNew().Products; }
  const std::vector<OfferData>& GetOffers() const { return GetOrCreateNew().Offers; }
  const std::vector<SubscriptionData>& GetSubscriptions() const {
    return GetOrCreateNew().Subscriptions;
  }
  const ProductData* GetProduct(std::string_view name) const {
    return GetOrCreateNew().GetProduct(name);
  }
  bool HasProducts() const { return GetOrCreateNew().HasProducts(); }

  using VantorPersistedData::Set;
  void Set(const orbell::CommerceDetails& details) {
    UpdateData([&](CommerceData& data) { data.Set(details); });
  }
};

}  // namespace tessary::vantor
