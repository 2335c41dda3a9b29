// Translates between the framework's currency names and the backend's ids, and gives the economy
// its currencies: one for each id. A remote setting may add names; it is read at the start, and
// once more when settings first arrive.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currencies/currency.h"

namespace tessary::vantor {
class ICommonMethods;
}

namespace tessary::quenby {

class IQuenbyCurrencyDatasource : public economy::IConfiguration<economy::CurrencyData> {
 public:
  virtual std::string GetQuenbyCurrencyFromVantorCurrency(
      vantor::CurrencyId vantorCurrency) const = 0;
  // 0, which is no currency, for an unknown name.
  virtual vantor::CurrencyId GetVantorCurrencyFromQuenbyCurrency(
      std::string_view quenbyCurrency) const = 0;
  virtual bool HasCurrency(std::string_view quenbyCurrency) const = 0;
};

class CurrencyDataSource final : public IQuenbyCurrencyDatasource, public Owner {
 public:
  static constexpr std::string_view kCurrenciesConfigurationKey = "QuenbyCurrencyMapping";

  explicit CurrencyDataSource(vantor::ICommonMethods& commonMethods);

  const std::vector<economy::CurrencyData>& Data() const override { return _currencies; }
  std::string GetQuenbyCurrencyFromVantorCurrency(vantor::CurrencyId vantorCurrency) const override;
  vantor::CurrencyId GetVantorCurrencyFromQuenbyCurrency(
      std::string_view quenbyCurrency) const override;
  bool HasCurrency(std::string_view quenbyCurrency) const override {
    return _currencyMap.contains(quenbyCurrency);
  }

 private:
  void SetupCurrencies();
  void Map(const std::string& name, vantor::CurrencyId currencyId);

  vantor::ICommonMethods& _commonMethods;
  std::vector<economy::CurrencyData> _currencies;
  std::map<std::string, vantor::CurrencyId, std::less<>> _currencyMap;
  std::map<vantor::CurrencyId, std::string> _currencyRevMap;
};

}  // namespace tessary::quenby
