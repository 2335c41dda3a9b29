// The games inside the games' tab: a grid of cards under a header for each group (your turn,
// challenges, their turn, finished), at most a few cards a group, as many as a phone or a tablet
// has room for. Headers, grids and cards are kept in pools and reused, and a card is drawn again
// only when its game changed.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/async_games/async_game_cell_data.h"
#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"

namespace tessary {
class Grid;
class LanguageService;
class LanguagesConfig;
class ScrollView;
}  // namespace tessary

namespace tessary::menu {

// How the tab groups and trims its games; the tab's controller and its grid share it.
namespace AsyncMetaGamesDisplayHelper {

inline constexpr std::string_view YourTurnHeaderText = "Your Turn";
inline constexpr std::string_view ChallengesHeaderText = "Challenges";
inline constexpr std::string_view TheirTurnHeaderText = "Their Turn";
inline constexpr std::string_view CompletedGamesHeaderText = "Completed Games";
inline constexpr std::string_view kOtherGames = "Games";

std::string GetHeaderText(AsyncGameCellData::State state);
int GetLimitForDevice(int mobileLimit, int tabletLimit);
// Header keys in order of first appearance, each with its games in the order given.
std::vector<std::pair<std::string, AsyncGames>> GroupGamesByHeader(const AsyncGames& games);
// Each group newest first, cut to the device's limit when the tab shows its games.
AsyncGames FilterAndLimitGames(const AsyncGames& games, bool showAsyncGames, int mobileLimit,
                               int tabletLimit);

template <class T>
std::vector<T> LimitList(const std::vector<T>& list, int limit) {
  if (limit > 0 && limit < static_cast<int>(list.size()))
    return std::vector<T>(list.begin(), list.begin() + limit);
  return list;
}

}  // namespace AsyncMetaGamesDisplayHelper

class AsyncMetaGamesHeaderView final : public Component {
 public:
  void UpdateHeaderView(const std::string& headerKey) { SetHeaderText(headerKey); }
  // From the group's key, in the player's language.
  void SetHeaderText(const std::string& headerKey);
  void SetTemplateTypeReference(const AsyncMetaGamesHeaderView* layout) { _layout = layout; }
  const AsyncMetaGamesHeaderView* GetTemplateTypeReference() const { return _layout; }

  void Describe(Fields& f) override { f("DividerText", _dividerText); }

 private:
  Handle<Text> _dividerText;
  const AsyncMetaGamesHeaderView* _layout = nullptr;
};

// The grid of one group; its columns follow the kind of device, not the width.
class AsyncMetaGamesCellContainer final : public Component {
 public:
  void AdjustGridColumns();

  void Describe(Fields& f) override;

 private:
  void OnEnable() override { AdjustGridColumns(); }
  void OnRectChanged() override { AdjustGridColumns(); }

  Handle<Grid> _gridLayoutGroup;
  int _phoneColumns = 3;
  int _tabletColumns = 4;
};

class AsyncMetaGamesCellView final : public Component {
 public:
  enum class ActionState { None, YourTurn, Challenged, TheirTurn, GameOverWon, GameOverLost };
  static constexpr std::string_view AvatarNameFallback = "Unknown";

  static ActionState GetActionState(const AsyncGameCellData& row);
  void UpdateCellView(AsyncGameCellPtr row);
  const AsyncGameCellPtr& Data() const { return _data; }
  ActionState CurrentState() const { return _currentState; }
  void Dispose();

  void Describe(Fields& f) override;

  Event<ActionState, AsyncGameCellPtr> OnActionButtonClicked;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Dispose(); }
  void DrawOpponent();
  void SetFlag();
  void SetActionButton(const Term& key, Color color);
  void SetScores(bool shown);
  void HandleActionButtonClick() { OnActionButtonClicked.Raise(_currentState, _data); }
  void ListenToLanguage();

  Handle<Image> _avatarImage;
  Handle<Image> _flagImage;
  Handle<Text> _nameText;
  Handle<Text> _challengedText;
  Term _challengedYouKey;
  Handle<SceneObject> _infoBubbleBackgroundLose;
  Handle<SceneObject> _infoBubbleBackgroundWon;
  Handle<Text> _infoBubbleWonText;
  Term _infoBubbleLostKey;
  Term _infoBubbleWonKey;
  Handle<SceneObject> _scoreBubbleParent;
  Handle<Text> _scoreText;
  Handle<UIButton> _actionButton;
  Handle<Text> _actionButtonText;
  Handle<Image> _actionButtonBackground;
  Term _acceptKey, _playKey, _waitingKey, _newGameKey, _rematchChallengeKey, _rematchKey;
  Color _buttonOrange, _buttonGreen, _buttonGrey, _buttonBlue;
  std::shared_ptr<LanguagesConfig> _languagesConfig;
  std::shared_ptr<LanguageService> _languagesService;
  AsyncGameCellPtr _data;
  ActionState _currentState = ActionState::None;
  bool _buttonBound = false;
};

struct AsyncMetaGamesGroup {
  Handle<AsyncMetaGamesHeaderView> Header;
  Handle<AsyncMetaGamesCellContainer> CellContainer;
  std::vector<Handle<AsyncMetaGamesCellView>> Cells;
};

class AsyncMetaGamesView final : public Component {
 public:
  using ActionState = AsyncMetaGamesCellView::ActionState;
  static constexpr std::string_view HeaderOrder[] = {
      AsyncMetaGamesDisplayHelper::YourTurnHeaderText,
      AsyncMetaGamesDisplayHelper::ChallengesHeaderText,
      AsyncMetaGamesDisplayHelper::TheirTurnHeaderText,
      AsyncMetaGamesDisplayHelper::CompletedGamesHeaderText};

  void UpdateAsyncGameViews(const std::vector<AsyncGameCellPtr>* rows);
  void SetLimitDisplayGamesPerPlatform(int mobile, int tablet) {
    _displayedGamesPerHeaderMobile = mobile;
    _displayedGamesPerHeaderTablet = tablet;
  }
  void Clear();
  // The sections as they stand, for those who look at the screen.
  const std::map<std::string, AsyncMetaGamesGroup>& Groups() const { return _headerGroups; }

  void Describe(Fields& f) override;

  Event<ActionState, AsyncGameCellPtr> ActionButtonClicked;

 private:
  void OnEnable() override;
  void OnDestroy() override { Clear(); }
  void OnActionButtonClicked(ActionState state, AsyncGameCellPtr row) {
    ActionButtonClicked.Raise(state, std::move(row));
  }
  std::vector<AsyncGameCellPtr> GetDisplayedGames(const std::vector<AsyncGameCellPtr>& rows) const;
  const AsyncMetaGamesHeaderView* TryGetHeaderTemplate(std::string_view key) const;
  void CreateHeaderGroup(const std::string& key, const std::vector<AsyncGameCellPtr>& rows);
  void UpdateExistingHeaderGroup(AsyncMetaGamesGroup& group, const std::string& key,
                                 const std::vector<AsyncGameCellPtr>& rows);
  void SortHeaderAndContainers();
  AsyncMetaGamesCellView& GetCellFromPool(SceneObject& parent);
  void ReturnCellToPool(AsyncMetaGamesCellView& cell);
  AsyncMetaGamesHeaderView& GetHeaderFromPool(const AsyncMetaGamesHeaderView& layout,
                                              SceneObject& parent);
  void ReturnHeaderToPool(AsyncMetaGamesHeaderView& header);
  AsyncMetaGamesCellContainer& GetContainerFromPool(SceneObject& parent);
  void ReturnGroupToPools(AsyncMetaGamesGroup& group);

  Handle<AsyncMetaGamesHeaderView> _headerYourTurnTemplate;
  Handle<AsyncMetaGamesHeaderView> _headerTheirTurnTemplate;
  Handle<AsyncMetaGamesHeaderView> _headerChallengesTemplate;
  Handle<AsyncMetaGamesHeaderView> _headerCompletedTemplate;
  Handle<AsyncMetaGamesCellContainer> _cellContainerTemplate;
  Handle<AsyncMetaGamesCellView> _cellTemplate;
  Handle<SceneObject> _contentGamesContainer;
  Handle<ScrollView> _asyncMetaScrollView;

  std::map<std::string, AsyncMetaGamesGroup> _headerGroups;
  std::optional<std::string> _currentHeaderData;
  std::map<const AsyncMetaGamesHeaderView*, std::deque<Handle<AsyncMetaGamesHeaderView>>>
      _headerPools;
  std::deque<Handle<AsyncMetaGamesCellContainer>> _containerPool;
  std::deque<Handle<AsyncMetaGamesCellView>> _cellPool;
  int _displayedGamesPerHeaderMobile = 0;
  int _displayedGamesPerHeaderTablet = 0;
};

}  // namespace tessary::menu
