// The offer ladder's popup: three steps of the ladder, the next one to buy unlocked and the two
// after it locked. After a purchase the bought step's rewards fly away, it slides out, and the
// three rotate so that the following step moves up and unlocks.
#pragma once

#include <vector>

#include "app/shell/transactions/transaction.h"
#include "app/ui/common/ui_popup_view.h"
#include "features/live_events/happenings/game_event_popup_data.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

class AnimatableItemView;
class CanvasGroup;
class ClipPlayer;
class LabelTimer;
class ProductPriceView;
class Text;
class UIButton;

class OfferLadderContainer final : public Component {
 public:
  void SetupContainer(const AnimatableItemView& itemTemplate, TransactionPtr productTransaction,
                      bool unlocked);
  void UpdateContainer(bool unlocked);
  Task<> AnimateRewards();
  void PlayUnlockSequence();
  void ClearItemViews();
  void Dispose();
  const TransactionPtr& ProductTransaction() const { return _productTransaction; }
  void Describe(Fields& f) override;

  Event<TransactionPtr> OnButtonClick;

 private:
  void OnDestroy() override { Dispose(); }
  void ButtonClicked() { OnButtonClick.Raise(_productTransaction); }
  void SetupPrice();

  std::vector<Handle<SceneObject>> _contentParents;
  Handle<UIButton> _button;
  Handle<ProductPriceView> _priceView;
  Handle<ClipPlayer> _lockAnimation;
  Handle<CanvasGroup> _lockedForeground;
  std::vector<Handle<SceneObject>> _activeObjects;
  std::vector<Handle<CanvasGroup>> _activeCanvasGroups;
  TransactionPtr _productTransaction;
  std::vector<Handle<AnimatableItemView>> _itemViews;
  Subscription _clicks;
  std::vector<Tween> _fades;
};

class OfferLadderPopupView final : public UIPopupView {
 public:
  // Past the end the ladder repeats its last three steps for ever.
  static int GetLoopedRewardLadderStep(int step, int steps);

  void SetViewData(GameEventPopupDataPtr viewData);
  void SetupOffers(std::vector<TransactionPtr> transactions);
  Task<> ClaimOffer();
  Task<> RefreshOffers();
  void LockCloseButton(bool locked) { _closeButtonLocked = locked; }
  void Describe(Fields& f) override;

  Event<TransactionPtr> OnPurchaseButtonClicked;

 private:
  void ClosePressed() override;
  void OnDestroy() override;
  int ClaimedStep() const;
  void PurchaseButtonClicked(const TransactionPtr& transaction);
  void Forward(OfferLadderContainer& container);

  Handle<Text> _title;
  Handle<Text> _description;
  Handle<LabelTimer> _timer;
  Handle<AnimatableItemView> _rewardItemView;
  Handle<OfferLadderContainer> _offerBase;
  std::vector<Handle<SceneObject>> _offerPositions;
  GameEventPopupDataPtr _viewData;
  std::vector<Handle<OfferLadderContainer>> _offerContainers;
  std::vector<TransactionPtr> _transactions;
  bool _closeButtonLocked = false;
};

}  // namespace tessary
