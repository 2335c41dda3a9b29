// What the game screen's ad-free button does: it sells a month without adverts, and hides while
// ad-free time runs or when there is no such product.
#pragma once

#include "economy/purchasing/i_purchasing_api.h"
#include "puzzle/view/ads/ads_free_toggle_view.h"

namespace tessary {
class ApplicationUserStateModel;
class ITransactionController;
}  // namespace tessary

namespace tessary::ads {

class AdsFreeToggleController final : public Owner {
 public:
  static constexpr const char* ProductName = "iap_AdFreeToggle";

  AdsFreeToggleController(puzzle::AdsFreeToggleView& view,
                          ApplicationUserStateModel& applicationState,
                          economy::IPurchasingApi& purchasingApi,
                          ITransactionController& transactionController);
  ~AdsFreeToggleController() override { Dispose(); }

  void Dispose();

 private:
  void TrySetupProduct();
  void SetupView();
  void SetViewStateBasedOnAdsFreeActive();
  void TryChangeVisibilityState(bool visible);
  void PurchaseAdFree();

  Handle<puzzle::AdsFreeToggleView> _view;
  ApplicationUserStateModel& _applicationState;
  economy::IPurchasingApi& _purchasingApi;
  ITransactionController& _transactionController;
  economy::ProductPtr _product;
};

// Gives each game screen's button a controller of its own.
class AdsFreeToggle final : public puzzle::IAdsFreeToggle {
 public:
  AdsFreeToggle(ApplicationUserStateModel& applicationState, economy::IPurchasingApi& purchasingApi,
                ITransactionController& transactionController)
      : _applicationState(applicationState),
        _purchasingApi(purchasingApi),
        _transactionController(transactionController) {}

  std::unique_ptr<Owner> Bind(puzzle::AdsFreeToggleView& view) override {
    return std::make_unique<AdsFreeToggleController>(view, _applicationState, _purchasingApi,
                                                     _transactionController);
  }

 private:
  ApplicationUserStateModel& _applicationState;
  economy::IPurchasingApi& _purchasingApi;
  ITransactionController& _transactionController;
};

}  // namespace tessary::ads
