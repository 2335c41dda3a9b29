// The offer ladder's popup: every step of the event's ladder becomes a purchase of its product;
// the next one is bought when the player presses its button. A player who cannot pay is sent to
// the not-enough-coins popup or to the mini shop; a bought step advances the claimed step, which
// the event stores.
#pragma once

#include <any>

#include "app/shell/transactions/transaction.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/live_events/happenings/game_event_popup_data.h"

namespace tessary {

class ITransactionController;
class TessaryQuestObjectiveTrackerSystem;
class TopBarController;
namespace economy {
class IPurchasingApi;
}
namespace shop {
class NotEnoughCurrencyPopupController;
class ShopPopupController;
}  // namespace shop
class OfferLadderPopupView;
struct TransactionResult;

class OfferLadderPopupController final : public NavigationLayerController {
 public:
  OfferLadderPopupController(
      UIFlowController& flowController, device::AudioCenterController& audioCenterController,
      TopBarController& topBarController, shop::ShopPopupController& shopPopupController,
      shop::NotEnoughCurrencyPopupController& notEnoughCurrencyPopupController,
      ITransactionController& transactionController, economy::IPurchasingApi& purchasingApi,
      TessaryQuestObjectiveTrackerSystem& objectiveTracker);

  OfferLadderPopupController& Setup(std::any parameter);
  std::string ViewResource() const override { return "OfferLadderView"; }
  std::any ViewResult() const override { return _viewResult; }
  void Dispose() override;

  std::vector<TransactionPtr> CreateOffers();
  void PurchaseOffer(const TransactionPtr& transaction);

  // After a step is bought.
  Event<vantor::HappeningData, std::shared_ptr<EventPlayerState>> OnUpdatePlayerState;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void ResumeView() override;
  Task<> Purchase(TransactionPtr transaction);
  Task<> NotEnoughCurrencyFlow(TransactionPtr transaction);
  // The claim of a step that has moved the claimed step on: the rewards' flight, then the steps'
  // rotation unless the payment was refused meanwhile.
  Task<> OfferPurchased(std::shared_ptr<const bool> refused);
  void AttachPurchase();
  void DetachPurchase();
  void LockClose(bool locked);
  void StoreClaimedStep(int change);
  void Restore();

  std::any _viewResult;
  GameEventPopupDataPtr _viewData;
  TopBarController& _topBarController;
  ITransactionController& _transactionController;
  economy::IPurchasingApi& _purchasingApi;
  shop::ShopPopupController& _shopPopupController;
  shop::NotEnoughCurrencyPopupController& _notEnoughCurrencyPopupController;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  Subscription _purchaseClicks;
};

}  // namespace tessary
