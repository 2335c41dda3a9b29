// Hands out a bundle of rewards with ceremony. They are paid as soon as the popup is up; the claim
// button only sends them to their counters.
//
//   co_await _rewardPopup.Setup({rewards, box, "vip_league"}).AddToFlow();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/rewards/giftbox.h"

namespace tessary {

struct RewardPopupData {
  std::vector<KeyAmountPair> Rewards;
  Handle<IRewardBox> RewardBox;  // The popup takes it, and destroys it when it closes.
  std::string EconomyReason;
  bool SkipTransaction = false;  // The caller pays; the popup only shows.
  // When the payment has been predicted, with whether it went well; a skipped one counts as paid.
  std::function<void(bool paid)> OnTransactionResult;
};

class RewardPopupController final : public NavigationLayerController {
 public:
  RewardPopupController(UIFlowController& flowController,
                        ITransactionController& transactionController,
                        device::AudioCenterController& audioCenterController)
      : NavigationLayerController(flowController, audioCenterController),
        _transactionController(transactionController) {}

  RewardPopupController& Setup(RewardPopupData data);
  std::string ViewResource() const override { return "RewardPopup"; }
  bool RewardInProgress() const { return IsViewValid(); }

 private:
  void ViewWillShow() override;
  void ViewWillHide() override { _ceremony.Cancel(); }
  Task<> Conduct(CancellationToken token);
  void Pay(RewardPopupData data, TransactionPtr transaction);

  ITransactionController& _transactionController;
  RewardPopupData _data;
  TransactionPtr _transaction;
  CancellationSource _ceremony;
};

}  // namespace tessary
