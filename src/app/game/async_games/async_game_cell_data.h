// The rows of the lists of asynchronous games: a header before each group of games that share a
// display state, a row for each game, and a row that starts a new game while few games wait for the
// player. A row watches the clock itself, and asks to be redrawn when its bot's turn comes due or
// its bot goes on- or offline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/meta/async_games/async_game_model.h"
#include "app/shell/opponents/opponent_data_setting.h"
#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

class AsyncGamesModel;
namespace puzzle {
class CoreInput;
}

class AsyncGameCellData final : public Owner {
 public:
  enum class State { None, YourTurn, Challenged, TheirTurn, GameOverWon, GameOverLost };

  explicit AsyncGameCellData(std::string header) : IsHeader(true), HeaderStr(std::move(header)) {}
  AsyncGameCellData(AsyncGamePtr game, OpponentPtr opponent, bool rematchAvailable,
                    bool isCurrentlyPlaying, bool resignButtonAllowed, bool showFlag = false);
  ~AsyncGameCellData() override { Dispose(); }

  void SetOpponentData(std::string opponentName, Sprite opponentSprite, std::string locale);
  void SetState(const AsyncGameModel& game) { _currentState = GetState(game); }
  // Their turn reads as the player's once the bot's time has come.
  State GetState() const;
  bool IsGameCompleted() const {
    return _currentState == State::GameOverWon || _currentState == State::GameOverLost;
  }
  bool IsTimeForBotToPlay() const { return AsyncGame && IsTimeForBotToPlay(*AsyncGame); }
  void Dispose();

  static State GetState(const AsyncGameModel& game);
  static bool IsTimeForBotToPlay(const AsyncGameModel& game);

  int Id() const { return AsyncGame ? AsyncGame->Id : 0; }
  int PlayerScore() const { return AsyncGame ? AsyncGame->PlayerScore : 0; }
  int OpponentScore() const { return AsyncGame ? AsyncGame->OpponentScore : 0; }

  // By the game's identity and scores, as the lists compare rows.
  bool operator==(const AsyncGameCellData& other) const;
  std::size_t Hash() const;

  bool IsHeader = false;
  std::string HeaderStr;
  AsyncGamePtr AsyncGame;
  OpponentPtr OpponentData;
  std::string OpponentName;
  std::string Locale;
  Sprite OpponentSprite;
  bool ShowFlag = false;
  bool IsCoreStartGameCell = false;
  bool DidClickDeclineButton = false;
  bool DidClickRemoveButton = false;
  State ClickedState = State::None;
  bool RematchAvailable = false;
  bool CurrentlyPlaying = false;
  bool ResignButtonAllowed = false;
  Event<> RequestCellRefresh;

 private:
  Task<> ObserveBotTurn(CancellationToken token);
  Task<> RequestCellChangeOnBotOnlineStateChange(CancellationToken token);

  State _currentState = State::None;
  CancellationSource _onlineIndicatorCancellationTokenSource;
  CancellationSource _botPlayCancellationTokenSource;
};

using AsyncGameCellPtr = std::shared_ptr<AsyncGameCellData>;

class AsyncGameScrollListDataBase : public IScrollListData<AsyncGameCellPtr> {
 public:
  // In the puzzle the game in play is marked, so that it cannot be removed from under the player.
  void SetModel(AsyncGamesModel& model, const puzzle::CoreInput* coreInput = nullptr);
  void UpdateDataList();
  int GetNumCells() const override { return static_cast<int>(_cellDataList.size()); }
  AsyncGameCellPtr GetDataForIndex(int index) const override { return _cellDataList.at(index); }
  const std::vector<AsyncGameCellPtr>& Cells() const { return _cellDataList; }
  static std::string GetHeaderText(AsyncGameCellData::State state);

  // The puzzle opened the list.
  bool OpenedFromCore = false;

 private:
  // None outside a game, or in a game that is not one of these.
  AsyncGamePtr GetCurrentPlayingGame() const;

  AsyncGamesModel* _model = nullptr;
  const puzzle::CoreInput* _coreInput = nullptr;
  std::vector<AsyncGameCellPtr> _cellDataList;
};

class AsyncGameScrollListData : public AsyncGameScrollListDataBase {
 public:
  AsyncGameScrollListData() = default;
  std::string GetViewResourceName() const override { return _viewResourceName; }

 protected:
  explicit AsyncGameScrollListData(std::string viewResourceName)
      : _viewResourceName(std::move(viewResourceName)) {}

 private:
  std::string _viewResourceName = "AsyncGamesView";
};

// The short list that the puzzle slides up while the bot thinks.
class AsyncGameMiniScrollListData final : public AsyncGameScrollListData {
 public:
  AsyncGameMiniScrollListData() : AsyncGameScrollListData("AsyncGamesMiniView") {
    OpenedFromCore = true;
  }
};

}  // namespace tessary
