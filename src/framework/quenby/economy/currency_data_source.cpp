/*
 * Keeps two maps, one from names to backend ids and one back, both filled by Map. Each setup first
 * enters every id under its enum name and then lays the remote mappings over that. A remote name
 * thus becomes the one given back for its id, while the enum name still leads to the id unless
 * another mapping takes it. The list that Data returns keeps the enum names throughout.
 */
#include "framework/quenby/economy/currency_data_source.h"

#include "backend/services/settings/common_methods.h"
#include "foundation/logging/core_logger.h"

namespace tessary::quenby {
namespace {

using vantor::CurrencyId;

struct CurrencyMapping {
  std::string CurrencyName;
  std::string VantorCurrencyId;  // Its exact name, or its number.

  bool Names(CurrencyId id) const {
    // An id of value 5 matches "5" but not "05", and a name must match in case too.
    return VantorCurrencyId == EnumName(id) ||
           VantorCurrencyId == std::to_string(static_cast<int>(id));
  }
  void Describe(Fields& f) {
    f("CurrencyName", CurrencyName)("VantorCurrencyId", VantorCurrencyId);
  }
};

struct CurrencyMappingConfig {
  std::vector<CurrencyMapping> Mappings;

  void Describe(Fields& f) { f("Mappings", Mappings); }
};

}  // namespace

CurrencyDataSource::CurrencyDataSource(vantor::ICommonMethods& commonMethods)
    : _commonMethods(commonMethods) {
  for (const CurrencyId id : kEnumValues<CurrencyId>) {
    _currencies.push_back({.Id = EnumName(id), .CurrencyId = id});
  }
  SetupCurrencies();
  commonMethods.OnSettingsUpdated.Subscribe(*this, [this] {
    _commonMethods.OnSettingsUpdated.Unsubscribe(*this);
    SetupCurrencies();
  });
}

std::string CurrencyDataSource::GetQuenbyCurrencyFromVantorCurrency(
    CurrencyId vantorCurrency) const {
  const auto found = _currencyRevMap.find(vantorCurrency);
  return found == _currencyRevMap.end() ? "Unknown" : found->second;
}

CurrencyId CurrencyDataSource::GetVantorCurrencyFromQuenbyCurrency(
    std::string_view quenbyCurrency) const {
  const auto found = _currencyMap.find(quenbyCurrency);
  if (found != _currencyMap.end()) return found->second;
  CoreLogger::LogWarning(fmt::format("EconomySystem: Currency not found {}", quenbyCurrency));
  return {};
}

void CurrencyDataSource::SetupCurrencies() {
  // Clearing drops names that the new settings lack. The reverse map needs none, since the loop
  // below overwrites the entry of each id.
  _currencyMap.clear();
  for (const auto& currency : _currencies) Map(currency.Id, currency.CurrencyId);

  const auto config = _commonMethods.SettingsData().GetClientProperty(kCurrenciesConfigurationKey,
                                                                      CurrencyMappingConfig());
  for (const CurrencyMapping& mapping : config.Mappings) {
    for (const CurrencyId id : kEnumValues<CurrencyId>) {
      if (mapping.Names(id)) Map(mapping.CurrencyName, id);
    }
  }
}

void CurrencyDataSource::Map(const std::string& name, CurrencyId currencyId) {
  _currencyMap[name] = currencyId;
  // When several mappings name one id, each name leads to it, but the last one is given back.
  _currencyRevMap[currencyId] = name;
}

}  // namespace tessary::quenby
