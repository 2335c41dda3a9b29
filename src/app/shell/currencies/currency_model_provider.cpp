/*
 * Resolves an id to a currency model in two passes, by the id of the wallet's currency and then by
 * the game's id. A CurrencyId is first turned into a string id through the economy's definitions.
 */
#include "app/shell/currencies/currency_model_provider.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/text/unicode.h"

namespace tessary {

CurrencyModel* CurrencyModelProvider::Get(std::string_view id) const {
  for (CurrencyModel* model : _currencyModels) {
    const auto* instance = model->CurrencyInstance();
    if (instance && EqualsIgnoreCase(instance->Currency().Id(), id)) return model;
  }
  // Needs no instance, so it also finds models whose currency the wallet lacks.
  for (CurrencyModel* model : _currencyModels) {
    if (EqualsIgnoreCase(model->GetCurrencyId(), id)) return model;
  }
  return nullptr;
}

CurrencyModel* CurrencyModelProvider::Get(vantor::CurrencyId currencyId) const {
  for (const economy::CurrencyData& definition : _currencyData.Data()) {
    if (definition.CurrencyId == currencyId) return Get(definition.Id);
  }
  CDebug::LogError(
      fmt::format("No CurrencyModel found with VantorConfig.CurrencyId {0}", EnumName(currencyId)));
  return nullptr;
}

}  // namespace tessary
