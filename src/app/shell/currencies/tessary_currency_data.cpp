/*
 * Describes the columns of the currency table and searches its rows. Each search runs from the
 * top, so the first matching row wins.
 */
#include "app/shell/currencies/tessary_currency_data.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

void TessaryCurrencyData::CurrencyData::Describe(Fields& f) {
  f("Id", Id)("VantorId", VantorId)("Icon", Icon)("Name", Name)("NamePlural", NamePlural);
  f("DepositOneProductKey", DepositOneProductKey)("ConsumeOneProductKey", ConsumeOneProductKey);
  f("TransformHandle", TransformHandle);
}

TessaryCurrencyData& TessaryCurrencyData::Current() {
  return *AssetCatalog::Current().Load<TessaryCurrencyData>("TessaryCurrencyData");
}

const TessaryCurrencyData::CurrencyData* TessaryCurrencyData::GetCurrencyData(
    std::string_view id) const {
  for (const CurrencyData& currency : _currencies) {
    if (currency.Id == id) return &currency;
  }
  // A pass of its own, so that a row's own id beats the wallet name of an earlier row. An id such
  // as "Swap" is settled above, one such as "CustomCurrency1" here. Both passes heed case.
  for (const CurrencyData& currency : _currencies) {
    if (EnumName(currency.VantorId) == id) return &currency;
  }
  return nullptr;
}

// Compares the game's ids alone, so a wallet id that GetCurrencyData accepts is not found here.
Sprite TessaryCurrencyData::GetAssetReferenceByCurrencyName(std::string_view name) const {
  for (const CurrencyData& currency : _currencies) {
    if (EqualsIgnoreCase(currency.Id, name)) return currency.Icon;
  }
  CDebug::LogWarning(fmt::format("No currency found with name: {}", name));
  return {};
}

std::vector<vantor::CurrencyId> TessaryCurrencyData::WalletIds() const {
  std::vector<vantor::CurrencyId> ids;
  for (const CurrencyData& currency : _currencies) ids.push_back(currency.VantorId);
  return ids;
}

}  // namespace tessary
