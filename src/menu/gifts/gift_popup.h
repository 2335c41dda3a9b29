// A gift that is paid as its popup opens. The player's tap only sends the items to their counters.
#pragma once

#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "menu/gifts/welcome_back_grid_manager.h"

namespace tessary::menu {

class GiftPopupView final : public UIPopupView {
 public:
  // Each item holds its counter back until it lands.
  void SetupRewards(const CurrencyModelAmounts& rewards);
  // Waits for the tap, tells `tapped`, and then waits for the last item to land.
  Task<> ClaimReward(std::function<void()> tapped);

  void Describe(Fields& f) override;

 private:
  Task<> AnimateRewards();

  Handle<UIButton> _claimRewardButton;
  Handle<SceneObject> _tapToClaimText;
  Handle<SceneObject> _itemEffect;
  Handle<AnimatableItemView> _rewardItemView;
  std::vector<Handle<AnimatableItemView>> _rewardItems;
  std::vector<Handle<SceneObject>> _itemEffects;
};

class GiftPopupController : public NavigationLayerController {
 public:
  GiftPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                      ITransactionController& transactionController)
      : NavigationLayerController(flow, audio), _transactionController(transactionController) {}

 protected:
  struct Gift {
    std::string EconomyReason;
    std::vector<KeyAmountPair> Rewards;
    std::string FailureMessage;
  };

  virtual Gift GetGift() const = 0;
  // In the same step as the payment, so that no way of leaving can come between the two.
  virtual void RecordPayment() {}
  // At the tap, before the popup goes and the items fly.
  virtual void OnClaimed() {}

 private:
  void ViewWillShow() final;
  Task<> CloseWhenClaimed();

  ITransactionController& _transactionController;
};

}  // namespace tessary::menu
