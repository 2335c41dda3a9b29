// Finds the currencies, and makes each from its definition on first use.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "economy/currencies/currency.h"

namespace tessary::economy {

class ICurrencyApi {
 public:
  virtual ~ICurrencyApi() = default;
  virtual std::vector<const ICurrency*> GetAll() = 0;
  // Null if there is none.
  virtual const ICurrency* Get(std::string_view id) = 0;
  // One that is not named like its enumerator is found only after a lookup by its own id.
  virtual const ICurrency* Get(vantor::CurrencyId currencyId) = 0;
};

class CurrencyApi final : public ICurrencyApi {
 public:
  explicit CurrencyApi(IConfiguration<CurrencyData>& configuration)
      : _configuration(configuration) {}

  std::vector<const ICurrency*> GetAll() override;
  const ICurrency* Get(std::string_view id) override;
  const ICurrency* Get(vantor::CurrencyId currencyId) override;

 private:
  IConfiguration<CurrencyData>& _configuration;
  std::vector<const ICurrency*> _cache;  // One for each backend id.
  std::deque<Currency> _made;            // Replaced ones too: someone may still hold them.
};

}  // namespace tessary::economy
