/*
 * Fills the popup from the currency that was short, which may be null.
 */
#include "menu/renovation/popups/not_enough_currency_popup.h"

#include "app/shell/currencies/currency_extensions.h"
#include "economy/currencies/currency.h"

namespace tessary::menu {

void NotEnoughCurrencyPopupView::Setup(const NotEnoughCurrencyPopupData& data) {
  // Switched both ways, so the icon comes back after a showing without a currency.
  if (_currencyIcon) _currencyIcon->Object().SetActive(data.CostCurrency != nullptr);
  if (data.CostCurrency && _currencyIcon)
    ICurrencyExtentions::SetIcon(data.CostCurrency, *_currencyIcon);
  // Without a currency the message keeps the text it already had.
  if (_message && data.CostCurrency) {
    _message->SetTerm("renovation_not_enough",
                      {ICurrencyExtentions::GetNamePlural(*data.CostCurrency)});
  }
}

void NotEnoughCurrencyPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("CurrencyIcon", _currencyIcon)("Message", _message);
}

}  // namespace tessary::menu
