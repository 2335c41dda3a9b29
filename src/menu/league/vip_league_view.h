// The leaderboard. While the player's row is out of sight a copy of it is pinned to the nearer
// edge; once the league has ended, the claim button is the only way out.
#pragma once

#include "app/shell/widgets/label_timer.h"
#include "menu/league/vip_league_cell_view.h"
#include "platform/engine/animation/clip_player.h"

namespace tessary::menu {

class VipLeagueModel;

enum class PlayerHighlightCellPosition { None, Bottom, Top };

class VipLeagueView final : public ScrollListNavigationView<VipLeagueCellData> {
 public:
  void Setup(VipLeagueModel& model, const ICurrencyModelProvider& currencies);
  void EndLeagueState();
  // Lets a row show its prize.
  void Attend(VipLeagueCellView& cell);
  // Null while it is out of sight.
  VipLeagueCellView* PlayerCell() const;

  const VipLeagueCellView& GetCellTemplate(std::string_view) const override { return *_template; }
  void Describe(Fields& f) override;

  Event<> OnTimerTimedOut;
  Event<> OnClaimButtonClicked;

 private:
  enum class ViewState { Active, Ended };

  Task<> ShowAnimation() override { return _animation->Play(_animShow); }
  Task<> HideAnimation() override { return _animation->Play(_animHide); }
  void LateUpdate() override;

  PlayerHighlightCellPosition HighlightPosition() const;
  Task<> ScrollToPlayer(Seconds delay);
  Task<> ClaimReward();

  Handle<VipLeagueCellView> _template;
  Handle<VipLeagueCellView> _playerHighlightCell;
  Handle<RectTransform> _playerPosTop;
  Handle<RectTransform> _playerPosBottom;
  Handle<ClipPlayer> _animation;
  std::shared_ptr<AnimationClip> _animShow;
  std::shared_ptr<AnimationClip> _animHide;
  Handle<LabelTimer> _labelTimer;
  Handle<Text> _hint;
  Handle<SceneObject> _footer;  // Holds the claim button.
  Handle<UIButton> _claimRewardsButton;
  Handle<SceneObject> _rewardOverlay;

  VipLeagueModel* _model = nullptr;
  const ICurrencyModelProvider* _currencies = nullptr;
  ViewState _state = ViewState::Active;
  int _playerPos = 0;
  Tween _scrollTween;
};

}  // namespace tessary::menu
