// One offer as a shop screen shows it, made anew at every listing of its group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/economy/product.h"
#include "platform/core/time/date_time.h"

namespace tessary::quenby {

struct BundledOfferProduct {
  std::int32_t Amount = 0;
  AssetDataPtr AssetData;
  quenby::Product Product;
};

struct BundledOffer {
  std::vector<BundledOfferProduct> BundledOfferProducts;
};

struct ShopOffer {
  std::string OfferId;
  AssetDataPtr AssetData;
  quenby::Product Product;
  // Only a product that the catalogue makes a bundle has one.
  std::optional<quenby::BundledOffer> BundledOffer;
  std::optional<std::string> OfferConfigJson;
  // When the group picks its offers again.
  std::optional<DateTimeOffset> RescheduleAt;
  // Set while a bought offer waits for its cooldown.
  std::optional<DateTimeOffset> EnableAt;

  bool IsBundle() const { return BundledOffer.has_value(); }
};

}  // namespace tessary::quenby
