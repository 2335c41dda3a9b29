/*
 * Shows the gift's amount and a timer button, and passes a tap on as an event for the controller
 * to act on. The view draws itself from the model's next item and does so again whenever a claim
 * ends or is taken back, so several shops on screen stay in step. The flight of the gift also
 * decides when the held counter may move again.
 */
#include "features/shop/free_currency/free_currency_view.h"

#include "app/shell/currencies/currency_models.h"
#include "app/ui/common/report_failure.h"
#include "features/shop/views/item_flight.h"

namespace tessary::shop {

void FreeCurrencyButton::SetButtonAsActive() {
  SetupButton(true);
  UITimerButton::SetButtonAsActive();
}

void FreeCurrencyButton::SetButtonAsInactive() {
  SetupButton(false);
  UITimerButton::SetButtonAsInactive();
}

// The button takes taps just while it shows the claimable look; the countdown belongs to the
// waiting look.
void FreeCurrencyButton::SetupButton(bool claimable) {
  SetInteractable(claimable);
  _buttonEnabled->SetActive(claimable);
  _buttonDisabled->SetActive(!claimable);
  _timerObject->SetActive(!claimable);
}

void FreeCurrencyButton::Describe(Fields& f) {
  UITimerButton::Describe(f);
  f("TimerObject", _timerObject)("ButtonEnabled", _buttonEnabled);
  f("ButtonDisabled", _buttonDisabled);
}

void FreeCurrencyView::Setup(const FreeCurrencyModel& model) {
  SetupCurrency(model.GetNextFreeCurrencyItem());
  // Setup can run again on the same view, so the old subscription goes first, or one claim would
  // redraw it twice. The handler keeps a reference to the model, which must therefore outlive the
  // subscription.
  model.OnTransactionDone.Unsubscribe(*this);
  model.OnTransactionDone.Subscribe(
      *this, [this, &model] { SetupCurrency(model.GetNextFreeCurrencyItem()); });
  _freeCurrencyButton->OnButtonClick.Unsubscribe(*this);
  _freeCurrencyButton->OnButtonClick.Subscribe(*this,
                                               [this] { OnFreeCurrencyButtonClicked.Raise(); });
}

void FreeCurrencyView::SetupCurrency(const FreeCurrencyModel::FreeCurrencyItem& item) {
  _amountText->SetText(std::to_string(item.Gift().Amount));
  _freeCurrencyButton->SetTimer(item.RefreshTime);
}

void FreeCurrencyView::AnimationTransaction(const CurrencyModelAmountPair& gift) {
  try {
    // Thrown so that a missing item view ends in the handler below, which releases the counter.
    if (!_itemView)
      throw std::logic_error("itemView is null in FreeCurrencyView.AnimationTransaction()");
    FlyToCounter(*_itemView, _buttonIcon->GetTransform().Position(), gift).Forget();
  } catch (const std::exception& failure) {
    ReportFailure(failure.what(), this);
    // The model held this counter when it granted the claim. Without the release here it would
    // stay at the old amount.
    gift.CurrencyModel->AllowVisualCurrencyUpdate(true);
  }
}

void FreeCurrencyView::Describe(Fields& f) {
  f("ButtonIcon", _buttonIcon)("AmountText", _amountText);
  f("FreeCurrencyButton", _freeCurrencyButton)("ItemView", _itemView);
}

}  // namespace tessary::shop
