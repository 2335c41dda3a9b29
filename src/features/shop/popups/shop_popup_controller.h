// The mini shop: a short catalogue in a popup over any screen. It closes itself after a purchase.
#pragma once

#include "app/meta/shop/shop_popup.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/shop/catalogue/shop_controller.h"

namespace tessary::shop {

class ShopPopupView final : public UIPopupView {
 public:
  void Describe(Fields& f) override;

  Handle<shop::ShopView> ShopView;
};

class ShopPopupController final : public NavigationLayerController, public IShopPopup {
 public:
  ShopPopupController(UIFlowController& flowController,
                      device::AudioCenterController& audioCenterController,
                      ShopController& shopController)
      : NavigationLayerController(flowController, audioCenterController),
        _shopController(shopController) {}

  Task<> Open() override { return AddToFlow(); }
  void CloseIfActive() override;

  std::string ViewResource() const override { return "ShopPopupView"; }
  // Whether anything has been bought in it since the game started.
  std::any ViewResult() const override { return _purchaseMade; }
  void Dispose() override;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override { _purchases.Cancel(); }
  void PurchaseSuccessful();

  ShopController& _shopController;
  Subscription _purchases;
  bool _purchaseMade = false;
};

}  // namespace tessary::shop
