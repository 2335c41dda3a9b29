/*
 * Decides when the ad-free button can be seen and turns a click on it into a purchase. The
 * constructor looks the product up first; without one it switches the button off and subscribes to
 * nothing, so PurchaseAdFree never runs with a null product. With one, the button follows the
 * ad-free status and the view's own requests to show or hide it.
 */
#include "features/ads/ads_free_toggle.h"

#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/transactions/transaction_product.h"
#include "app/shell/user_state/application_user_state.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::ads {

AdsFreeToggleController::AdsFreeToggleController(puzzle::AdsFreeToggleView& view,
                                                 ApplicationUserStateModel& applicationState,
                                                 economy::IPurchasingApi& purchasingApi,
                                                 ITransactionController& transactionController)
    : _view(view),
      _applicationState(applicationState),
      _purchasingApi(purchasingApi),
      _transactionController(transactionController) {
  TrySetupProduct();
  if (!_product) {
    view.Object().SetActive(false);
    return;
  }
  SetupView();
}

void AdsFreeToggleController::TrySetupProduct() {
  // A lookup that throws counts as no product: the button is hidden and the game screen still
  // opens.
  try {
    _product = _purchasingApi.GetProductByName(ProductName);
  } catch (const std::exception&) {
    _product = nullptr;
  }
}

void AdsFreeToggleController::SetupView() {
  _view->Setup();
  // The event tells of later changes, so the present state has to be applied once by hand.
  SetViewStateBasedOnAdsFreeActive();
  _applicationState.OnAdFreeStatusChanged.Subscribe(
      *this, &AdsFreeToggleController::SetViewStateBasedOnAdsFreeActive);
  _view->OnAdFreeToggleClicked.Subscribe(*this, &AdsFreeToggleController::PurchaseAdFree);
  _view->OnTryChangeVisibilityState.Subscribe(*this,
                                              &AdsFreeToggleController::TryChangeVisibilityState);
}

void AdsFreeToggleController::SetViewStateBasedOnAdsFreeActive() {
  _view->Object().SetActive(!_applicationState.IsAdFreeActive());
}

// A request to show is no more than a permission: while ad-free time runs, passing true leaves the
// button hidden.
void AdsFreeToggleController::TryChangeVisibilityState(bool visible) {
  if (visible) {
    SetViewStateBasedOnAdsFreeActive();
  } else {
    _view->Object().SetActive(false);
  }
}

void AdsFreeToggleController::PurchaseAdFree() {
  const TransactionPtr transaction =
      TransactionProduct::Create({_product->NameLocalizationKey()}, _product, 1);
  // A transaction that fails validation is dropped here, and the button stays as it was.
  if (_transactionController.ValidateTransaction(transaction))
    _transactionController.HandleTransaction(transaction);
}

void AdsFreeToggleController::Dispose() {
  // Comes before the view check, because this subscription has to end even when the view is
  // already gone.
  _applicationState.OnAdFreeStatusChanged.Unsubscribe(*this);
  if (!_view) return;
  _view->Dispose();
  _view->OnAdFreeToggleClicked.Unsubscribe(*this);
  _view->OnTryChangeVisibilityState.Unsubscribe(*this);
}

}  // namespace tessary::ads
