// The views of the collection leaderboard: the standings with their rows and the pinned row of the
// player, the welcome view with its Play button, and the plain info view.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "features/live_events/competitions/scroll_list_popup_view.h"
#include "features/live_events/leaderboard/leaderboard_collection_model.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

class CustomizableSuitcase;
class LabelTimer;
class SpeechBubble;
class Text;
class UIButton;

enum class PlayerHighlightCellPosition { None = 0, Bottom = 1, Top = 2 };

// One participant's row: rank or medal, avatar, name, score, and the suitcase of the rank whose
// tap shows the rank's rewards in a bubble.
class LeaderboardParticipantCellView final : public CellView<LeaderboardParticipantCellData> {
 public:
  const LeaderboardParticipantCellData& GetData() const { return Data; }
  // The suitcase, as the box that the reward popup opens.
  CustomizableSuitcase* RewardBox() const { return _customizableSuitcase.Get(); }
  // Opens a copy of the row's suitcase at the scene's root, where it outlives the popup.
  CustomizableSuitcase* ActivateRewardBox();
  void ShowRewardPopup() { OnSuitcaseClicked(); }

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDataSet() override;
  void OnSuitcaseClicked();

  Handle<Text> _position;
  Handle<Text> _name;
  Handle<Text> _score;
  Handle<Image> _avatar;
  Handle<Image> _background;
  Handle<Image> _scoreBackground;
  Handle<Image> _positionImage;
  Handle<SceneObject> _suitCaseImage;
  Handle<CustomizableSuitcase> _customizableSuitcase;
  Handle<UIButton> _suitCaseImageButton;
  Handle<SpeechBubble> _rewardBubble;
  Handle<SceneObject> _rewardBubbleContent;
  Handle<SceneObject> _rewardTemplate;
  // Ranks 1, 2, 3 and the rest.
  std::vector<float> _positionFontSizes;
  float _playerHighlightPositionFontSize = 0;
  std::vector<Sprite> _positionSprites;
  Color _backgroundDefault;
  Color _backgroundPlayer;
  Color _defaultNameColor;
  Color _playerHighlightNameColor;
  Color _playerHighlightScoreBackgroundColor;
  Subscription _clicks;
};

// The standings. While the competition runs, the player's row is pinned to the nearer edge of the
// list whenever it is out of sight, and the list gives way to it so that no row lies under it;
// once finished, the claim button replaces the close button.
class LeaderboardCollectionView final : public ScrollListPopupView<LeaderboardParticipantCellData> {
 public:
  static constexpr Seconds kScrollDuration = Seconds(0.6);
  static constexpr Seconds kFinishedScrollDelay = Seconds(0.3);

  void SetViewData(const LeaderboardCollectionPopupData& viewData);
  void Setup(std::shared_ptr<const LeaderboardCollectionModel> model,
             const LeaderboardCollectionPopupData& viewData);
  const LeaderboardParticipantCellView& GetCellTemplate(std::string_view type) const override;
  // The first and last row in view.
  std::pair<int, int> VisibleRows() const;
  void UpdatePlayerHighlight(PlayerHighlightCellPosition position);
  PlayerHighlightCellPosition HighlightPosition() const { return _highlight; }
  // Brings the row of that rank to the middle edge of the list: the player's row, whose rank is
  // its index plus one, ends just above the middle. `onStep` follows every step of the scroll.
  Task<> ScrollToIndex(int cellDataPosition, int playerIndex, Seconds delay,
                       std::function<void()> onStep = {});
  const LeaderboardParticipantCellView* PlayerHighlightCell() const {
    return _playerHighlightCell.Get();
  }

  void Describe(Fields& f) override;

  Event<> OnInfoButtonClicked;
  Event<LeaderboardParticipantCellData> OnPlayerHighlightCellClicked;
  Event<> OnClaimButtonClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;
  Task<> HideAnimation() override;

 private:
  void SetEndState();
  void SetPlayerHighlightCellVisibility(PlayerHighlightCellPosition position);
  Task<> ClaimReward();

  Handle<LabelTimer> _timer;
  Handle<Text> _eventTitle;
  Handle<UIButton> _infoButton;
  Handle<UIButton> _claimRewardsButton;
  Handle<LeaderboardParticipantCellView> _participantCellTemplate;
  Handle<LeaderboardParticipantCellView> _playerHighlightCell;
  Handle<SceneObject> _playerPosTop;
  Handle<SceneObject> _playerPosBottom;
  Handle<SceneObject> _rewardOverlay;
  std::shared_ptr<const LeaderboardCollectionModel> _model;
  LeaderboardParticipantCellData _playerCellData;
  Tween _scrollTween;
  bool _running = false;
  int _playerPos = 0;
  PlayerHighlightCellPosition _highlight = PlayerHighlightCellPosition::None;
  // The list's edges without a pinned row.
  Vec2 _listOffsetMin{0};
  Vec2 _listOffsetMax{0};
};

class LeaderboardCollectionWelcomePopupView final : public UIPopupView {
 public:
  void Init(const CompetitionGameEventPopupData& viewData);

  void Describe(Fields& f) override;

  Event<> OnPlayClicked;

 protected:
  void OnEnable() override;
  void OnDisable() override { _clicks.Cancel(); }

 private:
  void ButtonClick();

  Handle<Text> _eventTitle;
  Handle<Text> _eventDescription;
  Handle<LabelTimer> _timer;
  Handle<UIButton> _playButton;
  Subscription _clicks;
};

class LeaderboardCollectionInfoPopupView final : public UIPopupView {};

// Where the player's row is pinned, from the rows in view and the player's row index.
PlayerHighlightCellPosition PlayerHighlightFor(int firstVisible, int lastVisible, int playerIndex);

}  // namespace tessary
