// The views of the collection leaderboard: the standings with their rows and the pinned row of the
// player, the welcome view with its Play button, and the plain info view.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "features/live_events/leaderboard/leaderboard_collection_model.h"

namespace tessary {

class CustomizableSuitcase;
namespace economy {
class ICurrencyApi;
}
class LabelTimer;
class ScrollView;
class SpeechBubble;
class Text;
class UIButton;

enum class PlayerHighlightCellPosition { None = 0, Bottom = 1, Top = 2 };

class LeaderboardParticipantCellView final : public Component {
 public:
  void SetData(const LeaderboardParticipantCellData& data, economy::ICurrencyApi& currencyApi);
  const LeaderboardParticipantCellData& Data() const { return _data; }
  CustomizableSuitcase* Suitcase() const { return _customizableSuitcase.Get(); }
  // Opens a copy of the row's suitcase at the scene's root, where it outlives the popup.
  CustomizableSuitcase* ActivateRewardBox();

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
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
  std::vector<Sprite> _positionSprites;
  Color _backgroundDefault;
  Color _backgroundPlayer;
  Color _defaultNameColor;
  Color _playerHighlightNameColor;
  Color _playerHighlightScoreBackgroundColor;
  LeaderboardParticipantCellData _data;
  Subscription _clicks;
};

class LeaderboardCollectionView final : public UIPopupView {
 public:
  void SetViewData(const LeaderboardCollectionPopupData& viewData);
  void Setup(const LeaderboardCollectionModel& model, economy::ICurrencyApi& currencyApi);
  // The first and last row in view.
  std::pair<int, int> VisibleRows() const;
  void UpdatePlayerHighlight(PlayerHighlightCellPosition position);
  PlayerHighlightCellPosition HighlightPosition() const { return _highlight; }
  Task<> ScrollToIndex(int cellDataPosition, Seconds delay);
  LeaderboardParticipantCellView* PlayerRow() const;
  void SetClaimState();

  void Describe(Fields& f) override;

  Event<> OnInfoButtonClicked;
  Event<> OnPlayerHighlightCellClicked;
  Event<> OnClaimButtonClicked;
  // Whenever the list has moved.
  Event<int, int> OnVisibleCellsChanged;

 protected:
  void Awake() override;
  Task<> HideAnimation() override;

 private:
  Task<> ClaimReward();

  Handle<LabelTimer> _timer;
  Handle<Text> _eventTitle;
  Handle<UIButton> _infoButton;
  Handle<UIButton> _claimRewardsButton;
  Handle<ScrollView> _scrollList;
  Handle<SceneObject> _rows;
  Handle<LeaderboardParticipantCellView> _participantCellTemplate;
  Handle<LeaderboardParticipantCellView> _playerHighlightCell;
  Handle<SceneObject> _playerPosTop;
  Handle<SceneObject> _playerPosBottom;
  Handle<SceneObject> _rewardOverlay;
  std::vector<Handle<LeaderboardParticipantCellView>> _cells;
  const LeaderboardCollectionModel* _model = nullptr;
  bool _running = false;
  bool _hasRewards = false;
  int _playerPos = 0;
  PlayerHighlightCellPosition _highlight = PlayerHighlightCellPosition::None;
};

class LeaderboardCollectionWelcomePopupView final : public UIPopupView {
 public:
  void Init(const CompetitionGameEventPopupData& viewData);

  void Describe(Fields& f) override;

  Event<> OnPlayClicked;

 protected:
  void OnEnable() override;

 private:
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
