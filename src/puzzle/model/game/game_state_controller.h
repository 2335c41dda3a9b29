// Runs one game: the only place where turns end, the move changes sides, the game is saved and the
// game ends. Each operation changes the state completely and then saves once, so a game that is
// killed at any moment resumes in a state that makes sense.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/async/cancellation.h"
#include "platform/core/lifetime/owner.h"
#include "puzzle/model/board/board_model.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/contract/core_progression.h"
#include "puzzle/model/game/game_stage.h"
#include "puzzle/model/game/game_state.h"
#include "puzzle/model/game/game_state_persistence_controller.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

class GameStateController : public Owner {
 public:
  // The turn cannot end while one of these exists.
  using TurnHold = std::shared_ptr<const void>;

  GameStateController(GameState& state, BoardModel& board, const ITileTable& table,
                      IGameStage& stage, GameStatePersistenceController& store,
                      const CoreGameConfig& config, CoreInput& input, CoreOutput& output,
                      ICoreProgression& progression, IAsyncGames* asyncGames);

  // Shows the opening and hands over the first move.
  Task<> GameInitialized();
  // Evaluates the tiles on the board and raises OnEndTurnResult. Ignored out of turn.
  void EndTurnStarted(PlayerType player);
  // The result has been shown: ends the game or hands over the move.
  void EndTurnCompleted();
  void GameOver(const GameResultData& result);
  void ForfeitGame();
  // For whatever is still adding to the turn, such as a deal or a booster.
  [[nodiscard]] TurnHold HoldTurn() const { return _turnHold; }
  bool IsTurnHeld() const { return _turnHold.use_count() > 1; }

  bool IsGameOver() const { return _phase == Phase::Over; }
  bool IsToMove(PlayerType player) const;
  // The result if the game ended now. A tie is a win.
  GameResultData GetResult() const;
  int GetAvailableDeckTilesCount(PlayerType player) const;
  int GetStreak(PlayerType player) const { return _state.GetStreak(player); }
  const std::shared_ptr<AsyncGameModel>& GetCurrentAsyncGame() const { return _asyncGame; }
  // The bot holds its move while the player looks at another game's pre-game view.
  void SetInPreGameView(bool inView) { _inPreGameView = inView; }
  // Lights the multipliers that the player's letters could take.
  void DeckTilesChanged();

  // Does nothing once the game is over. The operations below it all save.
  void Save();
  void SetStreak(int streak);
  bool CanRestoreStreak() const;
  void RestoreStreak();
  void ResetRestoreStreak();
  // This round's streak rewards have been given, or are not to be given.
  void SetDidReceiveStreakRewardsForCurrentRound();
  void AddWildTileLetter(const std::string& letter);
  void UpdateActiveHints(CellList hints);
  bool UseFreeSwap();
  // The presentation has caught up with a correct tile, or with a streak's multiplier.
  void CorrectTileConfirmedAndAdded(Cell cell);
  void StreakMultiplierLanded(Cell cell);

  // The player may now move.
  Event<PlayerType> OnPlayerTurnChanged;
  // In an asynchronous game: the wait for the bot's move begins, or with 0, ends.
  Event<int> OnSecondsUntilBotPlay;
  Event<PlayerType> OnEndTurnStarted;
  // The state does not hold the turn yet.
  Event<const EndTurnResult&> OnTurnEvaluated;
  // The state holds the turn, which was played in this round.
  Event<const EndTurnResult&, int> OnRoundCompleted;
  // The turn is saved and is to be shown; EndTurnCompleted must follow.
  Event<const EndTurnResult&> OnEndTurnResult;
  Event<Cell> OnCorrectTileConfirmedAndAdded;
  Event<> OnFreeSwapUsed;
  Event<> OnSaved;
  // Just before the result goes out.
  Event<> OnGameFinished;

 private:
  enum class Phase { Opening, WaitingForBot, Moving, EndingTurn, ShowingTurn, ClosingTurn, Over };

  bool UsesBotTimetable() const;
  void SetOpponentType();
  void SetRound(int round);
  void OpenAsyncGame();
  void ApplyInterruptedEffects();
  void HandOverMove();
  Task<> WaitUntilBotPlay();
  Task<> EvaluateTurn(PlayerType player);
  void PersistNonPlacedTiles();
  void CalculateEndTurnResult(const EndTurnResult& result);
  Task<> CloseTurn();
  void Finish(const GameResultData& result, bool conceded);
  void TrySetNextMoveAndSaveAsyncGame();
  void SaveAsyncGame();

  GameState& _state;
  BoardModel& _board;
  const ITileTable& _table;
  IGameStage& _stage;
  GameStatePersistenceController& _store;
  const CoreGameConfig& _config;
  ExternalBoardPropertiesRequestController& _requests;
  CoreOutput& _output;
  ICoreProgression& _progression;
  IAsyncGames* _asyncGames;
  // Taken at the start: the input may name the next game before this one has gone.
  const std::shared_ptr<AsyncGameModel> _asyncGame;
  const std::optional<int> _gameId;
  const TurnHold _turnHold = std::make_shared<char>();
  Phase _phase = Phase::Opening;
  bool _inPreGameView = false;
  // A newer wait for the bot calls off the one before it.
  CancellationSource _botWait;
};

}  // namespace tessary::puzzle
