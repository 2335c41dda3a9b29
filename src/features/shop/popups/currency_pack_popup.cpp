/*
 * Shows one pack for sale and runs its purchase. The controller stores the pack in Setup, builds
 * the transaction when the view is about to show, and listens to the button until the view hides.
 * A press either starts the purchase or, if gems are short, opens the mini shop.
 */
#include "features/shop/popups/currency_pack_popup.h"

namespace tessary::shop {

// Rewrites every text, including the description that ShowFailure may have replaced, and starts
// with the overlay hidden. An amount of 5 reads "x5".
void PurchaseCurrencyPackShopView::Setup(const PurchaseCurrencyPackShopViewData& pack,
                                         std::int64_t price) {
  _header->SetTerm(pack.ProductName);
  _icon->SetSprite(pack.ProductIcon);
  _description->SetTerm(pack.ProductDescription);
  _amount->SetText(fmt::format("x{0}", pack.ProductAmount));
  _purchaseButtonPriceText->SetText(std::to_string(price));
  ShowWaitForPurchaseOverlay(false);
}

void PurchaseCurrencyPackShopView::ShowWaitForPurchaseOverlay(bool show) {
  _waitForPurchaseOverlay->SetActive(show);
}

void PurchaseCurrencyPackShopView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Header", _header)("Icon", _icon)("Description", _description)("Amount", _amount);
  f("PurchaseButton", _purchaseButton)("PurchaseButtonPriceText", _purchaseButtonPriceText);
  f("WaitForPurchaseOverlay", _waitForPurchaseOverlay);
}

// Only stores the pack; returning itself lets Open chain AddToFlow.
PurchaseCurrencyPackShopViewController& PurchaseCurrencyPackShopViewController::Setup(
    PurchaseCurrencyPackShopViewData pack) {
  _viewData = std::move(pack);
  return *this;
}

void PurchaseCurrencyPackShopViewController::ViewWillShow() {
  // Here rather than in Setup, so that what is charged is always what is shown.
  _model.SetupTransaction(_viewData);
  auto& view = View<PurchaseCurrencyPackShopView>();
  view.Setup(_viewData, _model.GetMiniShopPrice());
  view.OnPurchaseButtonClicked().Subscribe(
      *this, &PurchaseCurrencyPackShopViewController::OnPurchaseButtonClicked);
}

// Pairs with ViewWillShow: a subscription left behind could answer one press twice after the next
// showing.
void PurchaseCurrencyPackShopViewController::ViewWillHide() {
  View<PurchaseCurrencyPackShopView>().OnPurchaseButtonClicked().Unsubscribe(*this);
}

void PurchaseCurrencyPackShopViewController::OnPurchaseButtonClicked() {
  // Asked anew at each press, so gems gained in the mini shop count when the player comes back and
  // presses again.
  if (_model.CanAfford()) {
    Purchase(View<PurchaseCurrencyPackShopView>()).Forget();
  } else {
    _shopPopupController.Open().Forget();
  }
}

Task<> PurchaseCurrencyPackShopViewController::Purchase(Handle<PurchaseCurrencyPackShopView> view) {
  view->ShowWaitForPurchaseOverlay(true);
  const bool bought = co_await _model.Purchase();
  // Raised before the view is checked, so that listeners hear of the purchase even if the popup
  // has closed.
  if (bought) OnPackPurchased.Raise();
  // The back key may have closed the popup meanwhile, and another pack may be on offer by now.
  if (!view) co_return;

  view->ShowWaitForPurchaseOverlay(false);
  if (bought) {
    ForceCloseView();
  } else {
    // The popup stays open with the overlay gone, so the player can try again.
    view->ShowFailure();
  }
}

}  // namespace tessary::shop
