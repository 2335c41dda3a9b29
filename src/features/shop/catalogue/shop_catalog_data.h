// What a shop sells, in which order and in how many columns. Each shop has a client setting of this
// form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/purchasing/i_purchasing_api.h"
#include "platform/core/data/fields.h"

namespace tessary::shop {

struct ShopSectionData {
  // What stands above the section's products.
  bool DisplayFreeGems = false;
  bool DisplayAdFreeActive = false;
  int SectionColumns = 0;
  std::vector<std::string> ProductNames;
  // Filled by SetupProducts; not in the JSON.
  std::vector<economy::ProductPtr> Products;

  void Describe(Fields& f);
};

struct ShopCatalogData {
  // Absent when the setting lacks them: such a catalogue cannot be drawn.
  std::optional<std::vector<ShopSectionData>> ShopSections;

  // Throws ConfigurationException for a catalogue without sections, or for a name that no product
  // has.
  void SetupProducts(economy::IPurchasingApi& purchasingApi);
  // Takes out the products that give nothing but days without adverts.
  void RemoveAdFreeProducts();

  void Describe(Fields& f) { f("ShopSections", ShopSections); }
};

}  // namespace tessary::shop
