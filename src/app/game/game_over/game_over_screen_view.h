// The result of one game. A button first flies the rewards to their counters, and only then tells
// the controller; of the three ways off the screen, only the first counts.
#pragma once

#include "app/game/game_over/game_over_parts.h"
#include "app/ui/common/ui_overlay_view.h"
#include "app/ui/items/animatable_item_view.h"
#include "platform/engine/draw/box.h"

namespace tessary {

class GameOverScreenView final : public UIOverlayView {
 public:
  struct Options {
    bool HasAsyncOpponent = false;
    bool AutoRematch = false;
    // The items wait until the rewards are known to be on their way.
    std::function<bool()> HasPredictedRewardResult;
  };

  void Setup(GameOverScreenData data, Options options);
  std::size_t RewardParentsCount() const { return _rewardParents.size(); }
  void InstantiateRewardItem(std::size_t slot, const CurrencyModelAmountPair& reward);
  void FadeOutFeedback();

  Task<> Show() override;
  Task<> Suspend() override;
  Task<> Resume() override;
  void Describe(Fields& f) override;

  Event<> OnPlayAgainButtonClicked;
  Event<> OnPlayAgainTimerExpire;
  Event<> OnHomeButtonClicked;
  Event<Sprite> OnThumbsUpButtonClicked;
  Event<Sprite> OnThumbsDownButtonClicked;

 private:
  void Awake() override;
  Task<> HideAnimation() override;

  void SetupResult();
  void SetupRewards();
  void SetupButtons();
  Task<> AnimateView();
  void StartAutoRematch();
  Task<> GiveRewardsAndRaise(Event<>* event);

  Handle<CanvasGroup> _content;
  Color _lossColor;
  Color _lossGradient;
  Handle<SceneObject> _winText;
  Handle<SceneObject> _lossText;
  Handle<GameOverPlayer> _localPlayer;
  Handle<GameOverPlayer> _opponent;
  Handle<GameOverStatsContainer> _stats;
  Handle<UnlockMetaProgress> _unlockMetaProgress;
  Handle<GameOverScreenWinLoseSubView> _winLose;
  Handle<SceneObject> _rewardsContainer;
  std::vector<Handle<SceneObject>> _rewardParents;
  Handle<AnimatableItemView> _rewardItem;
  Handle<SceneObject> _experience;
  Handle<Text> _experienceText;
  Handle<CanvasGroup> _feedback;
  Handle<UIButton> _thumbsUpButton;
  Handle<UIButton> _thumbsDownButton;
  Sprite _thumbsUpImage;
  Sprite _thumbsDownImage;
  Handle<UIButton> _playAgainButton;
  Handle<UIButton> _homeButton;
  // Shown whenever the rematch would start by itself; it counts down only beside Play again.
  Handle<SceneObject> _autoRematch;
  Handle<Image> _autoRematchFill;
  Seconds _autoRematchFillDuration = 12s;

  GameOverScreenData _data;
  Options _options;
  std::vector<Handle<AnimatableItemView>> _rewardItems;
  Tween _countdown;
  bool _navigating = false;
  // Set up, and waiting for the screen to have shown itself.
  bool _autoRematchPending = false;
};

}  // namespace tessary
