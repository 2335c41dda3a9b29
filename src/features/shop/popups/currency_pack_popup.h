// The popup that sells a pack of hints, swaps or boosters. A player who is short of gems gets the
// mini shop on top of it, and comes back to it.
#pragma once

#include "app/meta/shop/shop_popup.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/shop/popups/currency_pack_model.h"

namespace tessary::shop {

// The passive half of the popup: it displays what the controller gives it and passes on the
// button's event, without knowing of prices or transactions.
class PurchaseCurrencyPackShopView final : public UIPopupView {
 public:
  void Setup(const PurchaseCurrencyPackShopViewData& pack, std::int64_t price);
  void ShowWaitForPurchaseOverlay(bool show);
  // Overwrites the pack's description; the next Setup puts it back.
  void ShowFailure() { _description->SetTerm("shop_purchase_failed"); }

  Event<>& OnPurchaseButtonClicked() { return _purchaseButton->OnButtonClick; }

  void Describe(Fields& f) override;

 private:
  // These handles are bound under the names given in Describe, and the methods use them without a
  // null check.
  Handle<Text> _header;
  Handle<Image> _icon;
  Handle<Text> _description;
  Handle<Text> _amount;
  Handle<UIButton> _purchaseButton;
  Handle<Text> _purchaseButtonPriceText;
  Handle<SceneObject> _waitForPurchaseOverlay;
};

// Decides what a press does and owns the pack on display.
class PurchaseCurrencyPackShopViewController final : public NavigationLayerController,
                                                     public ICurrencyPackShop {
 public:
  // The model and the shop popup are kept as references, so both must outlive the controller.
  PurchaseCurrencyPackShopViewController(UIFlowController& flowController,
                                         device::AudioCenterController& audioCenterController,
                                         PurchaseCurrencyPackShopModel& model,
                                         IShopPopup& shopPopupController)
      : NavigationLayerController(flowController, audioCenterController),
        _model(model),
        _shopPopupController(shopPopupController) {}

  PurchaseCurrencyPackShopViewController& Setup(PurchaseCurrencyPackShopViewData pack);
  Task<> Open(PurchaseCurrencyPackShopViewData pack) override {
    return Setup(std::move(pack)).AddToFlow();
  }

  std::string ViewResource() const override { return "PurchaseCurrencyPackView"; }

  // Raised after a successful purchase only, before the popup closes.
  Event<> OnPackPurchased;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void OnPurchaseButtonClicked();
  // Takes a handle because the view may be gone when the purchase returns.
  Task<> Purchase(Handle<PurchaseCurrencyPackShopView> view);

  PurchaseCurrencyPackShopModel& _model;
  IShopPopup& _shopPopupController;
  // The pack last given to Setup; ViewWillShow reads it.
  PurchaseCurrencyPackShopViewData _viewData;
};

}  // namespace tessary::shop
