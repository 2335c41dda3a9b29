/*
 * Runs the game as a phase machine: Opening leads to Moving or WaitingForBot, a turn then passes
 * through EndingTurn, ShowingTurn and ClosingTurn, and Over ends it. EndTurnStarted launches the
 * coroutine that evaluates the board and raises OnEndTurnResult; the presentation answers with
 * EndTurnCompleted, which launches the one that shows the interlude and hands over the move. The
 * coroutines check IsGameOver after their waits, because the game can end while they are
 * suspended. The game state is stored through Save, and the record of an asynchronous game
 * separately through SaveAsyncGame.
 */
#include "puzzle/model/game/game_state_controller.h"

#include "platform/core/async/waits.h"

namespace tessary::puzzle {

GameStateController::GameStateController(GameState& state, BoardModel& board,
                                         const ITileTable& table, IGameStage& stage,
                                         GameStatePersistenceController& store,
                                         const CoreGameConfig& config, CoreInput& input,
                                         CoreOutput& output, ICoreProgression& progression,
                                         IAsyncGames* asyncGames)
    : _state(state),
      _board(board),
      _table(table),
      _stage(stage),
      _store(store),
      _config(config),
      _requests(input.Requests),
      _output(output),
      _progression(progression),
      _asyncGames(asyncGames),
      _asyncGame(input.AsyncGame),
      _gameId(input.GetGameId()) {}

Task<> GameStateController::GameInitialized() {
  SetOpponentType();
  // Round 1 in the state may just be the default, so without asynchronous games the progression
  // decides: state 1 and progression 4 give 4, while state 3 and progression 5 give 3. The outer
  // max keeps the round at 1 or more.
  const bool gameKnowsRound = (_asyncGames && _asyncGames->IsEnabled()) || _state.CurrentRound > 1;
  SetRound(std::max(gameKnowsRound ? _state.CurrentRound : _progression.CurrentRound(), 1));
  // Must come before OpenAsyncGame, whose Save then stores the emptied lists and the added
  // multipliers together.
  ApplyInterruptedEffects();
  OpenAsyncGame();

  co_await _stage.ShowOpening();
  if (IsGameOver()) co_return;
  // The game may have been left while its last turn was being shown.
  if (_board.UnRevealedTiles().empty()) {
    GameOver(GetResult());
  } else {
    HandOverMove();
  }
}

void GameStateController::EndTurnStarted(PlayerType player) {
  // The coroutine runs detached. Once it has set EndingTurn, IsToMove is false and a repeated call
  // does nothing.
  if (IsToMove(player)) EvaluateTurn(player).Forget();
}

void GameStateController::EndTurnCompleted() {
  if (_phase == Phase::ShowingTurn) CloseTurn().Forget();
}

void GameStateController::GameOver(const GameResultData& result) {
  // The first ending wins: a later GameOver or ForfeitGame changes nothing and sends no second
  // result.
  if (IsGameOver()) return;
  Finish(result, false);
  if (!_asyncGame) return;
  _asyncGame->SetGameOver();
  SaveAsyncGame();
}

void GameStateController::ForfeitGame() {
  if (IsGameOver()) return;
  // A loss whatever the scores are, so this does not go through GetResult, which would call a
  // leading player the winner. Fields left out here keep their defaults.
  Finish({.GameResult = GameResult::Lose,
          .HardBot = _state.IsHardBot,
          .WordsCompleted = _state.CompletedWordsByPlayer,
          .OpponentScore = _state.AggregatedScores.Opponent,
          .BoardId = _state.LevelName,
          .GameFinishReason = GameFinishReason::Forfeit},
         true);
}

bool GameStateController::IsToMove(PlayerType player) const {
  return _phase == Phase::Moving && _state.CurrentPlayerTurn == player;
}

GameResultData GameStateController::GetResult() const {
  const PerPlayer<int>& scores = _state.AggregatedScores;
  return {.GameResult = scores.Local >= scores.Opponent ? GameResult::Win : GameResult::Lose,
          .Score = scores.Local,
          .TilesPlayed = _state.TilesPlayedCorrectly,
          .MultipliersPlayed = _state.MultipliersUsed,
          .MultipliersPlayedValue = _state.MultipliersValueUsed,
          .BestRoundScore = _state.BestRoundScore,
          .HardBot = _state.IsHardBot,
          .CurrentRoundStreak = _progression.RoundStreak(),
          .PerfectGame = _state.PerfectGame,
          .WordsCompleted = _state.CompletedWordsByPlayer,
          .OpponentScore = scores.Opponent,
          .BoardId = _state.LevelName};
}

int GameStateController::GetAvailableDeckTilesCount(PlayerType player) const {
  if (player == PlayerType::Local) return Count(_state.DeckTiles);
  // The opponent has no rack to count. Its streak sets the number, capped by the letters the board
  // can still offer: a streak worth 7 tiles with 4 letters available gives 4.
  return std::min(_config.GetStreakSettings().GetTileCount(_state.OpponentStreak),
                  _board.GetNumAvailableLetters());
}

void GameStateController::DeckTilesChanged() {
  if (!IsToMove(PlayerType::Local)) return;
  DeckTiles tiles = _table.GetRackTiles();
  // Tiles lying on the board are still the player's until the turn ends, so their letters count
  // along with the rack's.
  for (const PlacedTile& placed : _table.GetPlacedTiles()) tiles.push_back(placed.Tile);
  Letters letters;
  for (const auto& tile : tiles) {
    // A wild tile is left out, so holding one does not light up multipliers by itself.
    if (!tile->IsWildTile) letters.push_back(tile->Letter());
  }
  _board.HighlightLettersWithMultiplier(letters);
}

void GameStateController::Save() {
  // Finish removes the stored game, and a late call from the presentation would otherwise write it
  // back and let a finished game resume.
  if (IsGameOver()) return;
  _store.Put(_state, _gameId);
  OnSaved.Raise();
  DeckTilesChanged();
}

void GameStateController::SetStreak(int streak) {
  // Setting both values makes CanRestoreStreak false. With a streak of 0 and a restore value of 5
  // it is true; RestoreStreak then sets both to 5 and the offer is gone.
  _state.LocalStreak = _state.LocalStreakRestore = streak;
  Save();
}

bool GameStateController::CanRestoreStreak() const {
  return _config.GetStreakSettings().IsEnabled && _state.LocalStreakRestore != 0 &&
         _state.LocalStreakRestore != _state.LocalStreak;
}

void GameStateController::RestoreStreak() { SetStreak(_state.LocalStreakRestore); }

void GameStateController::ResetRestoreStreak() {
  // Zero means that there is nothing to restore, so the current streak stays and CanRestoreStreak
  // turns false.
  _state.LocalStreakRestore = 0;
  Save();
}

void GameStateController::SetDidReceiveStreakRewardsForCurrentRound() {
  _state.LastRoundReceivedRewardIndex = _state.CurrentRound;
  Save();
}

void GameStateController::AddWildTileLetter(const std::string& letter) {
  _state.WildTileLetters.push_back(letter);
  Save();
}

void GameStateController::UpdateActiveHints(CellList hints) {
  // A hint for a cell that is already revealed has no use, so it is dropped before the list is
  // stored.
  std::erase_if(hints, [this](Cell cell) { return _board.IsRevealed(cell); });
  _state.ActiveHints = std::move(hints);
  Save();
}

bool GameStateController::UseFreeSwap() {
  // When the state refuses the swap, nothing has changed, so there is neither an event nor a save.
  if (!_state.UseFreeSwap()) return false;
  OnFreeSwapUsed.Raise();
  Save();
  return true;
}

void GameStateController::CorrectTileConfirmedAndAdded(Cell cell) {
  // Until the save below, the stored game still lists the cell. A game killed before then raises
  // the event for it again from ApplyInterruptedEffects.
  RemoveFirst(_state.UnconfirmedTiles, cell);
  OnCorrectTileConfirmedAndAdded.Raise(cell);
  Save();
}

void GameStateController::StreakMultiplierLanded(Cell cell) {
  // A cell that is still listed at the next start gets its multiplier from ApplyInterruptedEffects
  // instead.
  RemoveFirst(_state.PendingStreakMultipliers, cell);
  Save();
}

// True implies that both _asyncGame and _asyncGames are set, and callers dereference them on the
// strength of it.
bool GameStateController::UsesBotTimetable() const {
  return _asyncGame && _asyncGames && _asyncGames->IsEnabled();
}

void GameStateController::SetOpponentType() {
  std::optional<std::string> profile;
  if (_asyncGame && _asyncGames) profile = _asyncGames->GetPlayTimeProfileName(*_asyncGame);
  _state.OpponentProfile = profile.value_or("bot");
}

void GameStateController::SetRound(int round) {
  // The round lives in the state, the progression and the asynchronous record. Change it through
  // here to keep the three equal.
  _state.CurrentRound = round;
  _progression.SetCurrentRound(round);
  if (_asyncGame) _asyncGame->TrackingRound = round;
}

// The game is stored before its record stops saying "new": the other way round, a kill in between
// would leave a running game without a board.
void GameStateController::OpenAsyncGame() {
  using enum AsyncGameModel::State;
  // Both answers are taken before CurrentState is overwritten below.
  const bool startedByPlayer = UsesBotTimetable() && _asyncGame->CurrentState == NewPlayerInitiated;
  const bool invited = UsesBotTimetable() && _asyncGame->CurrentState == NewInvite;
  // Whoever started the game moves first, overriding the turn in the state. This precedes the save
  // so that the stored game agrees.
  if (startedByPlayer) _state.CurrentPlayerTurn = PlayerType::Local;
  Save();
  if (startedByPlayer || invited) {
    _asyncGame->CurrentState = startedByPlayer ? PlayerTurn : BotTurn;
    SaveAsyncGame();
  } else if (UsesBotTimetable() && _asyncGame->CurrentState == PlayerTurn &&
             _state.CurrentPlayerTurn == PlayerType::Opponent) {
    // Left while the player's turn was being shown: the bot's move was never scheduled.
    TrySetNextMoveAndSaveAsyncGame();
  }
}

void GameStateController::ApplyInterruptedEffects() {
  // The exchange empties the list before the first event goes out, so a subscriber that looks at
  // the state no longer finds these cells waiting.
  for (Cell cell : std::exchange(_state.UnconfirmedTiles, {})) {
    OnCorrectTileConfirmedAndAdded.Raise(cell);
  }
  for (Cell cell : std::exchange(_state.PendingStreakMultipliers, {})) {
    // A cell without a letter is skipped. Otherwise the multiplier is put on the letter and also
    // into LevelData, which belongs to the saved state.
    if (BoardTileLetter* letter = _board.LetterAt(cell)) {
      _state.LevelData.AddAddon(letter->AddMultiplier(StreakSettings::kRewardMultiplier));
    }
  }
}

void GameStateController::HandOverMove() {
  if (UsesBotTimetable() && _state.CurrentPlayerTurn == PlayerType::Opponent) {
    // With a second or more to go, the phase is WaitingForBot and IsToMove is false for both
    // sides. With less, the bot gets the move at once, as the player would.
    if (const int seconds = _asyncGames->SecondsUntilBotPlay(*_asyncGame); seconds >= 1) {
      _phase = Phase::WaitingForBot;
      OnSecondsUntilBotPlay.Raise(seconds);
      WaitUntilBotPlay().Forget();
      return;
    }
  }
  _phase = Phase::Moving;
  OnPlayerTurnChanged.Raise(_state.CurrentPlayerTurn);
}

Task<> GameStateController::WaitUntilBotPlay() {
  co_await WaitUntil(
      [this] {
        // Being over also ends the wait, or the coroutine would hang on until the bot's time came.
        // The limit of 1 mirrors the test in HandOverMove.
        return IsGameOver() ||
               (_asyncGames->SecondsUntilBotPlay(*_asyncGame) < 1 && !_inPreGameView);
      },
      _botWait.Restart());
  if (IsGameOver()) co_return;
  _phase = Phase::Moving;
  OnSecondsUntilBotPlay.Raise(0);
  OnPlayerTurnChanged.Raise(_state.CurrentPlayerTurn);
}

Task<> GameStateController::EvaluateTurn(PlayerType player) {
  // Set before the wait for turn holds, so that a second request to end the turn is turned away
  // while a deal or booster finishes.
  _phase = Phase::EndingTurn;
  _stage.LockBoard(player);
  while (IsTurnHeld()) co_await NextFrame();
  if (IsGameOver()) co_return;

  if (UsesBotTimetable()) {
    _asyncGame->SetPlayerMadeMove(player == PlayerType::Local);
    SaveAsyncGame();
  }
  // Must run before EndTurn, while the board can still tell which of the placed tiles are wrong.
  if (player == PlayerType::Local) PersistNonPlacedTiles();
  _board.DehighlightLettersWithMultiplier();
  OnEndTurnStarted.Raise(player);

  const EndTurnResult result(
      player, _board.EndTurn(_table.GetPlacedTiles(), GetAvailableDeckTilesCount(player)),
      _state.AdditionalTurnScores[player]);
  OnTurnEvaluated.Raise(result);
  CalculateEndTurnResult(result);
  // The phase changes before the event: a subscriber may call EndTurnCompleted from inside its
  // handler, and in any other phase that call would be ignored and the game would stand still.
  _phase = Phase::ShowingTurn;
  OnEndTurnResult.Raise(result);
}

void GameStateController::PersistNonPlacedTiles() {
  Letters& kept = _state.LocalPlayerNonPlacedTiles;
  // Cleared before the setting is checked, so letters from an earlier turn do not linger when
  // unused letters are not kept.
  kept.clear();
  if (!_config.KeepUnusedLetters) return;
  for (const PlacedTile& misplaced : _board.GetMisplacedTiles(_table.GetPlacedTiles())) {
    kept.push_back(misplaced.Tile->Letter());
  }
  for (const auto& tile : _table.GetRackTiles()) kept.push_back(tile->GetPersistedLetter());
}

void GameStateController::CalculateEndTurnResult(const EndTurnResult& result) {
  // Copied before SetRound raises it, because OnRoundCompleted must report the round in which the
  // turn was played.
  const int round = _state.CurrentRound;
  _state.AddResult(result);
  // The local turn closes the round. If the opponent opens round 3, both turns carry the number 3
  // and the round becomes 4 after the player's.
  if (result.PlayerType == PlayerType::Local) {
    if (result.BoardResult.UsedAndPlaceAllTilesCorrectly) {
      _progression.IncreaseRoundStreak();
    } else {
      _progression.ResetRoundStreak();
    }
    SetRound(round + 1);
  }
  // The side changes before the save, so a game left while the turn is shown resumes with the
  // other side to move and does not count the turn twice.
  _state.CurrentPlayerTurn = OtherPlayer(result.PlayerType);
  Save();
  // The lists show the stored record, and the player may leave while the turn is shown.
  if (UsesBotTimetable()) SaveAsyncGame();
  OnRoundCompleted.Raise(result, round);
}

Task<> GameStateController::CloseTurn() {
  // Leaving ShowingTurn makes a repeated EndTurnCompleted harmless.
  _phase = Phase::ClosingTurn;
  _progression.Write();
  co_await _stage.ShowInterlude(_state.CurrentPlayerTurn, _state.CurrentRound);
  if (IsGameOver()) co_return;
  if (_board.UnRevealedTiles().empty()) co_return GameOver(GetResult());

  // Sets the time of the bot's next move, which HandOverMove reads below; swapping the two would
  // make it decide on the old time.
  TrySetNextMoveAndSaveAsyncGame();
  _stage.UnlockBoard(_state.CurrentPlayerTurn);
  HandOverMove();
}

void GameStateController::Finish(const GameResultData& result, bool conceded) {
  // Comes first: from here on Save does nothing, and the suspended coroutines stop when they wake.
  _phase = Phase::Over;
  _state.Conceded = conceded;
  // Stored before OnGameFinished is raised, since the tracking reads the reason from the state in
  // that event.
  _state.FinishReason = result.GameFinishReason;
  OnGameFinished.Raise();
  // Emptied first, so that the game is not resumed even if its file cannot be removed.
  _store.ForceNewGame(_gameId);
  _store.Clear(_gameId);
  _output.CoreGameCompleted(result);
  if (!_state.ExternalRequesterId.empty()) {
    _requests.ApproveRequest(result.GameResult, _state.ExternalRequesterId);
  }
  _stage.GameEnded();
}

void GameStateController::TrySetNextMoveAndSaveAsyncGame() {
  if (!_asyncGame) return;
  const bool botIsNext = _state.CurrentPlayerTurn == PlayerType::Opponent;
  _asyncGame->CurrentState =
      botIsNext ? AsyncGameModel::State::BotTurn : AsyncGameModel::State::PlayerTurn;
  // The casts avoid integer division: 30 revealed of 120 letters gives 0.25, not 0.
  _asyncGame->LevelProgress = static_cast<float>(_board.RevealedTiles().size()) /
                              static_cast<float>(_board.AllBoardTileLetters().size());
  if (botIsNext && _asyncGames) _asyncGames->SetNextBotMoveDt(*_asyncGame);
  SaveAsyncGame();
}

void GameStateController::SaveAsyncGame() {
  // The caller must have checked _asyncGame. Without _asyncGames the scores reach the record in
  // memory but are not stored.
  _asyncGame->PlayerScore = _state.AggregatedScores.Local;
  _asyncGame->OpponentScore = _state.AggregatedScores.Opponent;
  if (_asyncGames) _asyncGames->SaveAsyncGame(*_asyncGame, false);
}

}  // namespace tessary::puzzle
