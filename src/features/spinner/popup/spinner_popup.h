// The one screen through which every reward wheel is played: free spins, a spin paid by a video,
// and a video that doubles every slice before a free spin. Each slice is a transaction that only
// receives; the one the wheel stops on is paid with an item that flies to its counter.
#pragma once

#include <optional>

#include "app/shell/records/spinner_popup_data.h"
#include "app/shell/transactions/transaction.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/spinner/wheel/spinner_wheel.h"

namespace tessary {
class AnimatableItemView;
class ClipPlayer;
class ITransactionController;
class LabelTimer;
class TessaryQuestObjectiveTrackerSystem;
class TopBarController;
namespace ads {
class IAdsApi;
class MultiAdUnitApplicationSetting;
}  // namespace ads
}  // namespace tessary

namespace tessary::spinner {

class SpinnerPopupView final : public UIPopupView {
 public:
  void SetupView(const SpinnerPopupData& data, std::vector<SpinnerData> slices);
  void RefreshView(bool rewardsDoubled);
  void SetCloseButtonVisibility(bool visible);
  void SetCloseButtonState(bool interactable);
  // Off while a spin or a video is under way.
  void SetSpinButtonsState(bool interactable);
  void PlayGameComponent() { _spinner->Spin(); }
  // Ends when the item has reached its counter, which it releases as it lands.
  Task<> AnimateReward(CurrencyModelAmountPair pair);
  Task<> DoubleRewards();

  SpinnerWheel& Wheel() const { return *_spinner; }

  Event<> OnSpinClicked, OnRewardedVideoSpinClicked, OnDoubleRewardSpinClicked;
  Event<int> OnSpinDone;
  Event<> OnError;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void SetupButtons(bool rewardsDoubled);
  void SetupTimer();
  void GameComponentDone(int index, SceneObject* anchor);

  Handle<Text> _title, _description, _unavailableText;
  Handle<LabelTimer> _timer;
  Handle<SpinnerWheel> _spinner;
  // The item that flies from the winning slice.
  std::string _rewardItemView = "FlyingItem";
  Handle<ClipPlayer> _doubleRewardsViewAnimation;
  std::shared_ptr<AnimationClip> _doubleRewardsClip;
  device::Sound _doubleRewardsViewAudioData;
  Handle<UIButton> _spinButton, _rewardedVideoSpinButton;
  Handle<LabelTimer> _timerRewardedVideo;
  Handle<UIButton> _doubleRewardSpinButton, _extraCloseButton;
  const SpinnerPopupData* _viewData = nullptr;
  Handle<SceneObject> _animationTarget;
};

class SpinnerPopupController final : public NavigationLayerController {
 public:
  static constexpr const char* _fallbackViewResource = "SpinnersView";

  SpinnerPopupController(UIFlowController& flowController,
                         device::AudioCenterController& audioCenterController,
                         TopBarController& topBarController, ads::IAdsApi& adsApi,
                         const ads::MultiAdUnitApplicationSetting& multiAdUnitApplicationSetting,
                         ITransactionController& transactionController,
                         TessaryQuestObjectiveTrackerSystem& objectiveTracker);

  SpinnerPopupController& Setup(SpinnerPopupData data);
  std::string ViewResource() const override;
  // Whether the wheel was spun.
  std::any ViewResult() const override { return _viewResult; }

  // The free spins that are left.
  int FreeSpins() const { return _viewData.FreeSpins; }

  // When a spin's payment goes out, in the frame in which it is sent, with the spin already taken
  // from `FreeSpins`; and at the end of every spin, after the popup was asked to close or made
  // ready again, with a spin whose payment was refused given back to `FreeSpins`.
  Event<> OnSpinnerWheelDone;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  std::vector<SpinnerData> BuildSlices();
  void SetSpinButtonListeners(bool on);
  void SpinWheel();
  Task<> SpinWheelAfterRewardedVideo();
  Task<> SpinWheelAfterRewardedVideoAndDoubleRewards();
  Task<bool> WatchRewardedVideo(std::optional<RewardedVideoSetting> setting);
  Task<> DoubleRewards(Handle<SpinnerPopupView> view);
  Task<> SpinWheelDone(int index);
  // Whether the slice was paid.
  Task<bool> GiveOutReward(int index, Handle<SpinnerPopupView> view);
  TransactionPtr TransactionOf(int index) const;

  TopBarController& _topBarController;
  ads::IAdsApi& _adsApi;
  const ads::MultiAdUnitApplicationSetting& _multiAdUnitApplicationSetting;
  ITransactionController& _transactionController;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;

  std::string _viewResource;
  bool _viewResult = false;
  SpinnerPopupData _viewData;
  std::vector<TransactionPtr> _transactions;
  std::vector<std::shared_ptr<CurrencyModelAmountPair>> _slices;
  bool _rewardsDoubled = false;
  bool _listening = false;
  bool _spinning = false;
  // A free spin was taken for the payment under way.
  bool _spinTaken = false;
};

}  // namespace tessary::spinner
