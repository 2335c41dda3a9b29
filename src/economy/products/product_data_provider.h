// Turns the server's catalogue into product definitions, anew at every refresh. An entry that makes
// no sense is left out, with a warning.
#pragma once

#include <vector>

#include "economy/currencies/currency_api.h"
#include "economy/products/i_product_items.h"

namespace tessary::vantor {
class ICommerceMethods;
}

namespace tessary::economy {

class ProductDataProvider final : public IConfiguration<ProductDefinition>, public Owner {
 public:
  ProductDataProvider(vantor::ICommerceMethods& commerceMethods, ICurrencyApi& currencyApi,
                      IProductItems* items);

  const std::vector<ProductDefinition>& Data() const override { return _products; }
  // A product has its item only if the template was known at the last refresh.
  void Refresh();

 private:
  IapProductData MapIap(const vantor::ProductData& entry) const;
  GenericProductData MapGeneric(const vantor::ProductData& entry) const;
  ProductData MapCommon(const vantor::ProductData& entry) const;
  std::vector<CurrencyAmount> CurrencyContentOf(const vantor::ProductData& entry) const;
  CurrencyAmount Resolve(const vantor::PriceData& price, std::int64_t times = 1) const;

  const vantor::CommercePersistedData& _catalogue;
  ICurrencyApi& _currencyApi;
  const IProductItems* _items;
  std::vector<ProductDefinition> _products;
};

}  // namespace tessary::economy
