/*
 * Decides the opponent's turn in layers. The constructor picks one of two move strategies for the
 * whole game; each turn then takes a forced move from the board if there is one, else asks the
 * strategy, and last lets the level's override for that turn reshape the result. Tile allowances
 * follow the streaks in the shared game state, so they are worked out afresh at each call.
 */
#include "puzzle/model/bots/bot_opponent.h"

#include "platform/core/math/rounding.h"
#include "platform/core/random/shuffle.h"
#include "puzzle/model/bots/bot_move_a.h"
#include "puzzle/model/bots/bot_move_b.h"

namespace tessary::puzzle {
namespace {

// Keeps the seeds of different levels apart while the round number stays below 1000: 3 started
// levels and round 7 give 3007.
constexpr int kSeedsPerLevel = 1000;

// The hidden cells of the word whose number of them is nearest to the target.
LetterCells GetSuitableWord(int unrevealedTilesTarget, int seed, const BoardModel& board) {
  auto words = ShuffleUtils::Shuffle(board.AllBoardWords(), ShuffleUtils::kAll, seed);
  if (words.empty()) return {};
  for (LetterCells& word : words) {
    std::erase_if(word, [&](const auto* cell) { return board.IsRevealed(cell->Coordinate); });
  }
  // The first of equally near words wins, so the seeded shuffle above settles ties. An empty list
  // has returned by now, since min needs at least one element.
  return std::ranges::min(words, {}, [&](const LetterCells& hidden) {
    return std::abs(Count(hidden) - unrevealedTilesTarget);
  });
}

}  // namespace

BotMoveTiles GetMoveWithLevelOverride(int maxPlayableTiles, BotMoveTiles defaultMoves,
                                      const RoundOverride& round, int seed,
                                      const BoardModel& board) {
  const float share = std::min(round.BotChanceCreateAlmostCompletedWords, 1.0f);
  const bool couldFinish = maxPlayableTiles >= board.GetNumAvailableLetters();
  if (couldFinish && !round.BotCanEndGame) {
    // A bot that may not end the game leaves the last hidden cell to the player, unless it is all
    // that is left.
    const int hidden = board.GetNumAvailableLetters();
    if (hidden > 1 && Count(defaultMoves) >= hidden) defaultMoves.resize(hidden - 1);
    return defaultMoves;
  }
  if (share <= 0) return defaultMoves;

  const int tilesForWord = CeilToInt(static_cast<float>(maxPlayableTiles) * share);
  const LetterCells word = GetSuitableWord(tilesForWord + 1, seed, board);
  // One hidden cell of the word is held back from the fill. With 5 playable tiles and a share of
  // 0.5, tilesForWord is 3 and a word with 4 hidden cells is sought; if the nearest has only 3,
  // just 2 are filled.
  const LetterCells filled = board.RemoveNonPlayableTiles(
      ShuffleUtils::Shuffle(word, std::min(Count(word) - 1, tilesForWord), seed));

  BotMoveTiles moves;
  std::ranges::transform(filled, std::back_inserter(moves), &BotMoveTile::Of);
  for (const BotMoveTile& move : defaultMoves) {
    // The word's tiles come first and keep their cells; the default ones only fill the allowance
    // that is left, without putting two tiles on one cell.
    const bool taken = std::ranges::count(moves, move.Coordinate, &BotMoveTile::Coordinate) > 0;
    if (!taken && Count(moves) < maxPlayableTiles) moves.push_back(move);
  }
  return moves;
}

// The four arguments are kept as references, so they must outlive this object.
BotOpponent::BotOpponent(BoardModel& board, GameState& state, const CoreGameConfig& config,
                         const CoreInput& input)
    : _board(board), _state(state), _config(config), _input(input) {
  if (input.GetBotVersion() == DifficultySettings::kBotVersionB) {
    _botMove = std::make_unique<BotMoveB>(state);
  } else {
    _botMove = std::make_unique<BotMoveA>(state);
  }
  // Makes the values that the settings keep for analytics describe this game.
  GetDifficultyParameters();
}

int BotOpponent::GetMaxSpawnCount(PlayerType player) const {
  return _config.GetStreakSettings().GetTileCount(_state.GetStreak(player));
}

int BotOpponent::GetMaxPlayableTilesBot() const {
  // The cap matters late in the game, when fewer letters are hidden than the streak allows tiles.
  return std::min(GetMaxSpawnCount(PlayerType::Opponent), _board.GetNumAvailableLetters());
}

BotOpponent::StreakReward BotOpponent::GetStreakReward() const {
  const StreakSettings& streaks = _config.GetStreakSettings();
  if (!streaks.IsEnabled || _state.OpponentStreak < StreakSettings::kMaxStreak) {
    return StreakReward::None;
  }
  return streaks.MaxStreakRewardType == StreakSettings::kMaxRewardWildTileId
             ? StreakReward::WildTile
             : StreakReward::Multiplier;
}

BotMoveTiles BotOpponent::ChooseMove() {
  BotMove move;
  // Read and reset before the branch, so the request lasts for one move even when that move is a
  // forced one that ignores it.
  const bool excludeMultipliers = std::exchange(_isMultiplyMultipliersActive, false);
  if (const std::optional<LetterCells> scripted = _board.ConsumeForcedOpponentMove()) {
    std::ranges::transform(*scripted, std::back_inserter(move.Tiles), &BotMoveTile::Of);
  } else {
    move = _botMove->GetTilesToAddToBoard(
        _board, {.MaxSpawnCountBot = GetMaxPlayableTilesBot(),
                 .MaxSpawnCountLocalPlayer = GetMaxSpawnCount(PlayerType::Local),
                 .Scores = _state.AggregatedScores,
                 .Difficulty = GetDifficultyParameters(),
                 .ExcludeMultipliers = excludeMultipliers,
                 .LevelIndex = _input.GameIndex,
                 .RoundIndex = _state.CurrentRound});
  }
  // A forced move leaves the modifier at its default, which replaces the one from the turn before.
  _state.BotScoreRandomModifier = move.RandomRoundModifier;

  const auto& level = _input.LevelOverride;
  // Looked up by the opponent's own turn count, while the seed below uses the round number. Forced
  // moves are reshaped too.
  const RoundOverride* round =
      level ? level->GetRoundOverride(_state.AggregatedTurns.Opponent) : nullptr;
  if (!round) return move.Tiles;
  return GetMoveWithLevelOverride(GetMaxPlayableTilesBot(), std::move(move.Tiles), *round,
                                  _state.CurrentRound + _input.StartedLevels * kSeedsPerLevel,
                                  _board);
}

BotMoveDifficultyParameters BotOpponent::GetDifficultyParameters() const {
  return _input.GetBotMoveDifficultyParameters(_state.LocalStreak > 0);
}

}  // namespace tessary::puzzle
