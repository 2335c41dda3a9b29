/*
 * Fills the popup with the "ShopMiniConfig" shop each time it is about to show, and closes it on
 * the first purchase.
 */
#include "features/shop/popups/shop_popup_controller.h"

namespace tessary::shop {

void ShopPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("ShopView", ShopView);
}

void ShopPopupController::CloseIfActive() {
  if (ViewIsActive()) ForceCloseView();
}

void ShopPopupController::Dispose() {
  _purchases.Cancel();
  NavigationLayerController::Dispose();
}

void ShopPopupController::ViewWillShow() {
  _shopController.Setup(*View<ShopPopupView>().ShopView, "ShopMiniConfig");
  _purchases =
      _shopController.OnPurchaseSuccess.Subscribe(*this, &ShopPopupController::PurchaseSuccessful);
}

void ShopPopupController::PurchaseSuccessful() {
  // Set before closing, so that a ViewResult read during the close already counts this purchase.
  _purchaseMade = true;
  CloseView();
}

}  // namespace tessary::shop
