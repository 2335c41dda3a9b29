/*
 * Rebuilds the list of product definitions from the commerce catalogue whenever the catalogue or
 * the known item templates change. Refresh sorts each entry into real-money or generic, maps it,
 * and raises Changed once the list is complete. The mapping methods report bad data by throwing,
 * and Refresh turns that into a skipped entry.
 */
#include "economy/products/product_data_provider.h"

#include <algorithm>

#include "backend/services/commerce/i_commerce_methods.h"
#include "foundation/logging/core_logger.h"

namespace tessary::economy {
namespace {

constexpr std::string_view kTag = "ProductDataProvider";

}  // namespace

ProductDataProvider::ProductDataProvider(vantor::ICommerceMethods& commerceMethods,
                                         ICurrencyApi& currencyApi, IProductItems* items)
    : _catalogue(commerceMethods.CommerceData()), _currencyApi(currencyApi), _items(items) {
  commerceMethods.OnCommerceDataUpdated.Subscribe(*this, &ProductDataProvider::Refresh);
  if (items) items->TemplatesChanged.Subscribe(*this, &ProductDataProvider::Refresh);
  // The first fill, so that Data is usable as soon as the constructor returns.
  Refresh();
}

void ProductDataProvider::Refresh() {
  // Empties the vector that Data returns by reference, so references to single definitions do not
  // outlive a refresh.
  _products.clear();
  for (const vantor::ProductData& entry : _catalogue.GetProducts()) {
    // One IAP price among several is enough to pick MapIap, which then refuses the entry for
    // having more than one price.
    const bool isIap = std::ranges::count(entry.Prices, vantor::CurrencyId::IAP,
                                          &vantor::PriceData::CurrencyId) > 0;
    // Guarded per entry, so that one bad product does not cost the others.
    try {
      _products.push_back(isIap ? ProductDefinition(MapIap(entry)) : MapGeneric(entry));
    } catch (const std::exception& failure) {
      CoreLogger::LogWarning(
          fmt::format("Couldn't map {} to {}. Ignoring it. {}", entry.Name,
                      isIap ? "IapProductData" : "GenericProductData", failure.what()),
          kTag);
    }
  }
  Changed.RaiseGuarded();
}

IapProductData ProductDataProvider::MapIap(const vantor::ProductData& entry) const {
  if (entry.Prices.size() != 1) {
    throw ConfigurationException("IAP Products should have only one price defined as IAP");
  }
  return {MapCommon(entry), entry.ForeignId};
}

GenericProductData ProductDataProvider::MapGeneric(const vantor::ProductData& entry) const {
  GenericProductData data{MapCommon(entry)};
  for (const vantor::PriceData& price : entry.Prices) data.Price.push_back(Resolve(price));
  return data;
}

ProductData ProductDataProvider::MapCommon(const vantor::ProductData& entry) const {
  ProductData data{entry.Name, entry.Name, entry, entry.Config, CurrencyContentOf(entry)};
  const auto& item = entry.ItemDepositConfigData;
  // Without an inventory or a known template the product is still offered, just without its item.
  // TemplatesChanged triggers another refresh, which can add it.
  if (item && _items && _items->HasTemplate(item->TemplateName)) {
    data.InventoryItem = {item->TemplateName, item->Amount};
  }
  return data;
}

std::vector<CurrencyAmount> ProductDataProvider::CurrencyContentOf(
    const vantor::ProductData& entry) const {
  if (entry.WalletData && entry.BundleData) {
    throw ConfigurationException(
        "Bundle " + entry.Name +
        " contains wallet and bundle data which is not allowed for bundles.");
  }
  // A wallet entry deposits its own single amount. An entry with neither wallet nor bundle data
  // deposits no currency, which is no error.
  if (entry.WalletData) return {Resolve(*entry.WalletData)};
  if (!entry.BundleData) return {};

  // By name alone: a store id that happens to read the same names another product.
  const auto& products = _catalogue.GetProducts();
  std::vector<CurrencyAmount> content;
  for (const vantor::BundleEntryData& line : entry.BundleData->Entries) {
    const auto found = std::ranges::find(products, line.ProductName, &vantor::ProductData::Name);
    const vantor::ProductData* part = found == products.end() ? nullptr : &*found;
    if (!part) {
      CoreLogger::LogError("Product " + line.ProductName + " not found in commerce products.",
                           kTag);
    } else if (part->WalletData) {
      // The line's amount multiplies the part's deposit: a part worth 100, listed with amount 3,
      // adds 300. A part that is not found is only logged, and the rest of the bundle stands.
      content.push_back(Resolve(*part->WalletData, line.Amount));
    }
  }
  return content;
}

CurrencyAmount ProductDataProvider::Resolve(const vantor::PriceData& price,
                                            std::int64_t times) const {
  const ICurrency* currency = _currencyApi.Get(price.CurrencyId);
  // Throwing here drops the whole product, whether the unknown currency is in its price or in its
  // content.
  if (!currency) {
    throw ConfigurationException(
        fmt::format("Unrecognized currency {0}", EnumName(price.CurrencyId)));
  }
  return {currency, CheckedProduct(price.Amount, times)};
}

}  // namespace tessary::economy
