/*
 * Tells the player which currency is missing and offers a game as the way to earn more. The
 * controller keeps the data until the view is about to show, hands it over together with the
 * wallet, and hides the top bar for as long as the popup is up. Its play event closes the popup
 * and loads a game.
 */
#include "features/shop/popups/not_enough_currency_popup.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "foundation/logging/report_error.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary::shop {

void NotEnoughCurrencyPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Header", _header)("SubHeader", _subHeader)("CurrencyIcon", _currencyIcon);
  f("CurrencyEarnMessage", _currencyEarnMessage)("Button", _button);
}

void NotEnoughCurrencyPopupView::Awake() {
  UIPopupView::Awake();
  _button->OnButtonClick.Subscribe(*this, &NotEnoughCurrencyPopupView::ButtonPressed);
}

void NotEnoughCurrencyPopupView::Setup(const NotEnoughCurrencyPopupData& data,
                                       const TessaryWalletWrapper& walletWrapper) {
  // Only the address is kept, so the wallet wrapper must outlive the view's use of it.
  _walletWrapper = &walletWrapper;
  _data = data;
  // A price in a currency that the wallet does not know is the catalogue's fault.
  if (!data.CostCurrency) return ReportError("The popup names no missing currency");
  SetName();
  SetIcon();
}

// The title takes the plural in lower case and the other two lines take it unchanged: "Coins"
// appears as "coins" in the title only. Needs a cost currency, which Setup has checked.
void NotEnoughCurrencyPopupView::SetName() {
  const std::string plural = ICurrencyExtentions::GetNamePlural(*_data.CostCurrency);
  _header->SetTerm("not_enough_currency_title", {ToLower(plural)});
  _subHeader->SetTerm("not_enough_currency_earn_more", {plural});
  _currencyEarnMessage->SetTerm("not_enough_currency_earn", {plural});
}

void NotEnoughCurrencyPopupView::SetIcon() {
  _currency = _walletWrapper->GetCurrencyInstance(_data.CostCurrency->Id());
  ICurrencyExtentions::SetIcon(_data.CostCurrency, *_currencyIcon);
}

NotEnoughCurrencyPopupController& NotEnoughCurrencyPopupController::Setup(
    NotEnoughCurrencyPopupData data) {
  _data = data;
  return *this;
}

void NotEnoughCurrencyPopupController::ViewWillShow() {
  auto& view = View<NotEnoughCurrencyPopupView>();
  view.Setup(_data, _walletWrapper);
  view.OnPlayButtonPressed.Subscribe(*this, &NotEnoughCurrencyPopupController::LoadCore);
  _topBarController.SetVisible(false);
}

// The view may already be gone, so it is touched only if valid. The top bar is shown again in
// either case, or it would stay hidden after the popup.
void NotEnoughCurrencyPopupController::ViewWillHide() {
  if (IsViewValid()) View<NotEnoughCurrencyPopupView>().OnPlayButtonPressed.Unsubscribe(*this);
  _topBarController.SetVisible(true);
}

void NotEnoughCurrencyPopupController::LoadCore() {
  // The popup is told to close before the game is loaded.
  CloseView();
  _coreMetaController.LoadCoreWithRandomOpponent();
}

}  // namespace tessary::shop
