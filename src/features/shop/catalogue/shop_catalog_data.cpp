/*
 * Turns the product names of a shop's sections into products and can then take out those that only
 * remove adverts. SetupProducts must run first, since the removal works on the products it found.
 */
#include "features/shop/catalogue/shop_catalog_data.h"

#include "app/shell/currencies/product_config.h"
#include "economy/configuration.h"
#include "platform/core/data/json.h"

namespace tessary::shop {
namespace {

bool OnlyRemovesAds(const economy::ProductPtr& product) {
  if (!product->HasConfig()) return false;
  if (FromJsonText<AdFreeConfig>(product->Config()).AdFreeForDays <= 0) return false;
  // Only the first currency entry counts: 7 ad-free days with no content match, while 7 days plus
  // 500 of a currency do not.
  const auto& content = product->CurrencyContent();
  return content.empty() || content.front().Amount <= 0;
}

}  // namespace

void ShopSectionData::Describe(Fields& f) {
  f("DisplayFreeGems", DisplayFreeGems)("DisplayAdFreeActive", DisplayAdFreeActive);
  f("SectionColumns", SectionColumns)("ProductNames", ProductNames);
}

void ShopCatalogData::SetupProducts(economy::IPurchasingApi& purchasingApi) {
  if (!ShopSections) throw economy::ConfigurationException("The shop catalogue has no sections");
  for (ShopSectionData& section : *ShopSections) {
    // Cleared first, so that a repeated call doesn't list products twice.
    section.Products.clear();
    for (const std::string& name : section.ProductNames) {
      if (auto product = purchasingApi.GetProductByName(name))
        section.Products.push_back(std::move(product));
    }
  }
}

void ShopCatalogData::RemoveAdFreeProducts() {
  if (!ShopSections) return;
  for (ShopSectionData& section : *ShopSections) std::erase_if(section.Products, OnlyRemovesAds);
}

}  // namespace tessary::shop
