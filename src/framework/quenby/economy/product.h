// Products and wallets as the framework's screens see them, with currencies by their framework
// names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "economy/products/product.h"

namespace tessary::quenby {

BOOST_DEFINE_ENUM_CLASS(ProductType, MicroCurrency, InAppCurrency, RewardedVideo)
BOOST_DEFINE_ENUM_CLASS(PurchaseResultStatus, Succeeded, Failed, PartialProgress)

struct Price {
  std::int64_t Amount = 0;
  std::string Currency;
  std::string AmountText;  // Only a price of the app store has one.
};

struct ProductConfig {
  std::string AssetType, AssetId;
  std::string PlacementId;  // Of a product that is paid in videos.

  void Describe(Fields& f) {
    f("AssetType", AssetType)("AssetId", AssetId)("PlacementId", PlacementId);
  }
};

struct Product {
  std::string ProductId;
  std::string Name;
  quenby::Price ServerPrice;
  std::optional<quenby::Price> DynamicPrice;
  std::string LocalizedIAPPrice = "??";
  std::optional<quenby::Price> DepositOnPurchase;
  int PartialProgress = 0;  // Videos watched towards it.
  std::optional<ProductConfig> Config;
  std::string ConfigJson;
  economy::ProductPtr CoreProduct;

  // A dynamic price of N is charged as N units of a product that costs 1.
  bool SupportsDynamicPrice() const {
    return ServerPrice.Currency != "IAP" && ServerPrice.Amount == 1;
  }
  const quenby::Price& Price() const {
    return SupportsDynamicPrice() && DynamicPrice ? *DynamicPrice : ServerPrice;
  }
  bool HasDepositOnPurchase() const { return DepositOnPurchase.has_value(); }
  ProductType GetProductType() const {
    return Price().Currency == "IAP"             ? ProductType::InAppCurrency
           : Price().Currency == "RewardedVideo" ? ProductType::RewardedVideo
                                                 : ProductType::MicroCurrency;
  }
};

struct Wallet {
  std::string CurrencyId;
  vantor::CurrencyId OrbellCurrencyId{};
  std::int64_t Amount = 0;
};

}  // namespace tessary::quenby
