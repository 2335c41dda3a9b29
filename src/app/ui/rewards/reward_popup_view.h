// The stage of the reward popup: the box comes to the middle and opens, the items fan out of it,
// and on the player's word they fly to their counters.
#pragma once

#include <vector>

#include "app/ui/items/animatable_item_view.h"
#include "app/ui/navigation/navigation_layer_view.h"
#include "app/ui/rewards/giftbox.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {

class RewardPopupView final : public NavigationLayerView {
 public:
  // Takes the box from wherever it stands; it ends with this view.
  void Setup(CurrencyModelAmounts rewards, Handle<IRewardBox> box,
             device::AudioCenterController& audio);
  Task<> DisplayRewards();
  Task<> SetBackgroundState(bool state);
  Task<> ClaimRewards();
  void HideRewardBox() { _rewardBox->Hide(); }
  void SetButtonState(bool state);

  // Where one of `count` items comes to rest, in the world.
  Vec3 GetItemViewPos(int count, int index, Vec3 centre) const;

  Event<> OnRewardDisplayed;  // Twice: when the items are ready, and when the box has opened.
  Event<> OnClaimRewards;
  Event<> OnRewardsClaimed;

  void Describe(Fields& f) override;

 private:
  void FanOut();

  Handle<UIButton> _claimButton;
  Handle<SceneObject> _parent;
  Handle<SceneObject> _claimButtonText;
  Handle<CanvasGroup> _background;
  Handle<AnimatableItemView> _rewardItemView;
  TemplateRef _spareBox;

  Handle<IRewardBox> _rewardBox;
  bool _isExternalBox = false;
  CurrencyModelAmounts _rewards;
  std::vector<Handle<AnimatableItemView>> _items;
  Subscription _clicks;
};

}  // namespace tessary
