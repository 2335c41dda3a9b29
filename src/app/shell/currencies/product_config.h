// How the shop shows a product: the JSON that comes with it from the catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary {

struct ProductConfig {
  struct CustomProduct {
    std::string Id;
    std::string ImageKey;
    int Amount = 0;

    void Describe(Fields& f) { f("Id", Id)("ImageKey", ImageKey)("Amount", Amount); }
  };
  struct OfferDetails {
    int PurchaseCountLimit = 0;

    void Describe(Fields& f) { f("PurchaseCountLimit", PurchaseCountLimit); }
  };

  std::string BodyLocalizationKey;
  std::string ImageKey;
  std::string ProductViewKey;  // A product without one is not shown.
  std::optional<OfferDetails> Offers;
  std::vector<CustomProduct> CustomProducts;

  void Describe(Fields& f) {
    f("BodyLocalizationKey", BodyLocalizationKey)("ImageKey", ImageKey);
    f("ProductViewKey", ProductViewKey)("Offer", Offers)("CustomProducts", CustomProducts);
  }
};

// The same JSON, as read for a product that switches adverts off.
struct AdFreeConfig {
  // What one purchase adds; with 0 it is an ordinary product.
  int AdFreeForDays = 0;
  std::string AdFreeDescription;
  std::string AdFreeLocalisedKey;  // Chooses the wording of its tile.

  void Describe(Fields& f) {
    f("AdFreeForDays", AdFreeForDays)("AdFreeDescription", AdFreeDescription);
    f("AdFreeLocalisedKey", AdFreeLocalisedKey);
  }
};

}  // namespace tessary
