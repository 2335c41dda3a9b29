/*
 * Turns the controller's events into analytics events. The opponent's turn is only remembered; the
 * player's turn then sends one event that covers both sides of the round. Send fills in the fields
 * common to the game's events and reports a failure without passing it on. Multipliers and wild
 * tiles travel as two parallel lists, keys and amounts, which KeyedCounts builds.
 */
#include "puzzle/model/game/game_tracking.h"

#include <fmt/ranges.h>

#include "foundation/logging/report_error.h"
#include "platform/core/async/waits.h"
#include "tracking/events/tracking_api.h"

namespace tessary::puzzle {
namespace {

namespace Api = tracking::TrackingApi;

const std::string kWildTile = "wildTile";

std::string MultiplierKey(int factor) { return fmt::format("multiplier_{0}", factor); }

// Groups the cells by factor: cells of 2, 2 and 3 give multiplier_2 with 2 and multiplier_3 with
// 1.
KeyedCounts ProcessTiles(const LetterCells& cells) {
  KeyedCounts counts;
  for (const BoardTileLetter* cell : cells) counts.Add(MultiplierKey(cell->GetMultiplierValue()));
  return counts;
}

// Continues the tally passed in, which lets a caller count several groups of tiles into one
// result.
KeyedCounts ProcessTiles(const DeckTiles& tiles, KeyedCounts counts = {}) {
  for (const auto& tile : tiles) {
    if (tile->IsWildTile) counts.Add(kWildTile);
    // A factor below 2 changes no score and is not counted. A wild tile that lies on a multiplier
    // is counted under both keys.
    if (tile->GetLetterMultiplier() >= 2) counts.Add(MultiplierKey(tile->GetLetterMultiplier()));
  }
  return counts;
}

std::string GetFinishReason(GameFinishReason reason) {
  switch (reason) {
    case GameFinishReason::GameEnd:
      return "completed_game";
    case GameFinishReason::Forfeit:
      return "forfeit";
    case GameFinishReason::Cheat:
      return "cheat";
  }
  // Reached just for a value outside the enumerators; the event then carries an empty reason.
  return {};
}

}  // namespace

void KeyedCounts::Add(const std::string& key) {
  // Finds the key's position, which equals the size when the key is new. Keys and Amounts must
  // grow together, since an amount belongs to the key at the same index. Keys stay in the order in
  // which they were first seen.
  const auto index = std::ranges::find(Keys, key) - Keys.begin();
  if (index == std::ssize(Keys)) {
    Keys.push_back(key);
    Amounts.push_back(0);
  }
  ++Amounts[index];
}

GameTracking::GameTracking(const GameState& state, const BoardAddons& addons,
                           GameStateController& game)
    : _state(state), _addons(addons) {
  game.OnRoundCompleted.Subscribe(*this, &GameTracking::RoundCompleted);
  game.OnGameFinished.Subscribe(*this, &GameTracking::TrackMatchCompleted);
  game.OnFreeSwapUsed.Subscribe(
      *this, [] { Api::Trackgui_interaction({.GuiElement = "FreeSwap", .GuiScreen = "Game"}); });
}

// Adds what all the game's events share. Analytics must never stop a game.
template <typename GameEvent>
void GameTracking::Send(void (*track)(const GameEvent&), GameEvent event) const {
  // The two lists are filled in the same pass, so the joined strings match position by position.
  std::vector<std::string> names;
  std::vector<int> amounts;
  for (const auto& addon : _addons.Addons()) {
    names.push_back(addon->FeatureName());
    amounts.push_back(addon->Amount());
  }
  event.OpponentProfile = _state.OpponentProfile;
  event.GameBoardId = _state.TrackingLevelId;
  event.GameBoardType = _state.LevelData.TrackedBoardType();
  event.GameBoostersActive = fmt::to_string(fmt::join(_state.BoostersAtStartOfLevel, ","));
  event.GameSpecialList = fmt::to_string(fmt::join(names, ","));
  event.GameSpecialListAmounts = fmt::to_string(fmt::join(amounts, ","));
  try {
    track(event);
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

Task<> GameTracking::TrackGameOpened() const {
  co_await NextFrame();
  // Both branches send the same shared fields; just the event type tells a resumed game from a new
  // one.
  _state.IsResumed ? Send(Api::Trackgame_continued) : Send(Api::Trackgame_started);
}

void GameTracking::RoundCompleted(const EndTurnResult& result, int round) {
  const EndTurnBoardResult& board = result.BoardResult;
  const int successful = Count(board.CorrectBoardTiles);
  KeyedCounts available = ProcessTiles(board.AvailableMultiplierBoardTiles);
  const KeyedCounts activated = ProcessTiles(board.CorrectDeckTiles);
  if (result.PlayerType == PlayerType::Opponent) {
    // Held until the player's turn in the same round. If the player moves first, the event for the
    // first round carries the initial values.
    _opponent = {result.Score, successful, available, activated};
    return;
  }

  for (const auto& tile : board.CorrectDeckTiles) {
    // The board's list covers multiplier cells alone, so wild tiles are added here. Otherwise one
    // could be reported as activated without having been available.
    if (tile->IsWildTile) available.Add(kWildTile);
  }
  // Attempts are the faulty tiles plus the correct ones: one wild tile placed wrongly and one
  // rightly give 2 attempted, against 1 activated.
  const KeyedCounts attempted =
      ProcessTiles(board.CorrectDeckTiles, ProcessTiles(board.FaultyDeckTiles));
  const bool movedFirst =
      _state.OnboardingLevel && _state.OnboardingLevel->FirstPlayer == PlayerType::Local;
  // The running scores and the streak come from the state, which already holds this turn because
  // OnRoundCompleted is raised after the result is added. The round is passed in, since the state
  // has moved on to the next.
  Send(Api::Trackgame_round_finished,
       {.RoundOpponentItemsSuccessful = _opponent.ItemsSuccessful,
        .RoundBoostersAvailable = available.Keys,
        .RoundBoostersAvailableAmount = available.Amounts,
        .RoundBoostersActivated = activated.Keys,
        .RoundBoostersActivatedAmount = activated.Amounts,
        .RoundBoostersAttempted = attempted.Keys,
        .RoundBoostersAttemptedAmount = attempted.Amounts,
        .RoundOpponentBoostersAvailable = _opponent.Available.Keys,
        .RoundOpponentBoostersAvailableAmount = _opponent.Available.Amounts,
        .RoundOpponentBoostersActivated = _opponent.Activated.Keys,
        .RoundOpponentBoostersActivatedAmount = _opponent.Activated.Amounts,
        .RoundItemsAttempted = successful + Count(board.FaultyDeckTiles),
        .RoundItemsAvailable = board.AvailableDeckTiles,
        .RoundItemsSuccessful = successful,
        .RoundNumber = round,
        .RoundOpponentRunningScore = std::to_string(_state.AggregatedScores.Opponent),
        .RoundOpponentScore = _opponent.Score,
        .RoundPlayerSequence = movedFirst ? 1 : 2,
        .RoundRunningScore = _state.AggregatedScores.Local,
        .RoundScore = result.Score,
        .RoundSlotsAvailable = successful + board.UnrevealedTilesLeft,
        .RoundStreak = _state.LocalStreak});
}

void GameTracking::TrackMatchCompleted() const {
  // The binding goes by position, so it relies on the local score being declared before the
  // opponent's. A final 120 to 150 gives a margin of -30.
  const auto [local, opponent] = _state.AggregatedScores;
  Send(Api::Trackgame_finished, {.GameIsVictory = local >= opponent,
                                 .GameFinalScore = local,
                                 .GameFinishedReason = GetFinishReason(_state.FinishReason),
                                 .GameOpponentFinalScore = opponent,
                                 .GameWinLoseMargin = local - opponent});
}

}  // namespace tessary::puzzle
