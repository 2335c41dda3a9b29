// A source of currency definitions that follows a remote setting.
#pragma once

#include <vector>

#include "backend/services/settings/common_methods.h"
#include "economy/currencies/currency.h"

namespace tessary::economy {

// Holds a copy of the definitions, read once on construction and again at each settings update.
// The list is replaced before Changed is raised, so a listener that calls Data() sees the new one.
// Changed is raised even if the new list equals the old.
class CurrencyDataProvider final : public IConfiguration<CurrencyData>, public Owner {
 public:
  explicit CurrencyDataProvider(vantor::ICommonMethods& commonMethods)
      : _commonMethods(commonMethods) {
    commonMethods.OnSettingsUpdated.Subscribe(*this, [this] { RefreshCurrencies(); });
    RefreshCurrencies();
  }

  const std::vector<CurrencyData>& Data() const override { return _currencies; }

 private:
  void RefreshCurrencies() {
    _currencies = _commonMethods.SettingsData().GetClientProperty("CurrenciesConfiguration",
                                                                  std::vector<CurrencyData>());
    Changed.Raise();
  }

  vantor::ICommonMethods& _commonMethods;
  std::vector<CurrencyData> _currencies;
};

}  // namespace tessary::economy
