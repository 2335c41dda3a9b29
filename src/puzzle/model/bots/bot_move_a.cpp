/*
 * Chooses the bot's move by drawing random sets of hidden cells and keeping the one whose score
 * brings the bot closest to a target. The target is the player's score shifted by the difficulty
 * and a random part that is fixed for each round. Before that search, the rules on ending the game
 * may settle the move with a plain draw. Every draw goes through DrawCells, which drops cells that
 * the board does not allow.
 */
#include "puzzle/model/bots/bot_move_a.h"

#include <cmath>

#include "foundation/logging/cdebug.h"
#include "platform/core/math/rounding.h"
#include "platform/core/random/random.h"
#include "platform/core/random/seeded_random.h"

namespace tessary::puzzle {
namespace {

constexpr int kTrials = 1000;

// Each cell is paired with its own coordinate, so the moves built here contain no wrong letters.
BotMove MoveOf(const LetterCells& cells, int randomRoundModifier = 0) {
  BotMove move{.RandomRoundModifier = randomRoundModifier};
  std::ranges::transform(cells, std::back_inserter(move.Tiles), &BotMoveTile::Of);
  return move;
}

bool HoldsMultiplier(const LetterCells& cells) {
  return std::ranges::any_of(cells, &BoardTileLetter::HasMultiplier);
}

// Seeded by the game and the round, so that leaving and resuming does not roll it again.
int GetRandomModifier(const BotTurn& turn, int letterCount) {
  SeededRandom generator(turn.LevelIndex);
  // Round 1 skips nothing and round 3 skips two numbers, so each round has its own place in the
  // game's sequence.
  for (int round = 1; round < turn.RoundIndex; ++round) generator.Next();
  const float draw = static_cast<float>(generator.NextDouble()) * 2 - 1;
  const auto sign = static_cast<float>((draw > 0) - (draw < 0));
  const float curved = std::pow(draw, static_cast<float>(turn.Difficulty.RandomnessCurve)) * sign;
  return SaturatingCast<int>(turn.Difficulty.RandomnessStrength * curved *
                             static_cast<float>(letterCount));
}

// With 10 cells hidden, 6 tiles for the bot and 5 for the player, the bot draws at least 5, which
// leaves the player no more than 5 to finish with.
int GetFewestTiles(const BotTurn& turn, int hidden) {
  const bool playerCouldFinish = turn.MaxSpawnCountBot + turn.MaxSpawnCountLocalPlayer >= hidden;
  if (turn.Difficulty.LetPlayerEndGameIfPossibleBotA && playerCouldFinish) {
    return hidden - turn.MaxSpawnCountLocalPlayer;
  }
  return turn.Difficulty.UseAllLetters ? turn.MaxSpawnCountBot : 1;
}

}  // namespace

BotMove BotMoveA::GetTilesToAddToBoard(const BoardModel& board, const BotTurn& turn) {
  const int hidden = board.GetNumAvailableLetters();
  const bool couldFinish = turn.MaxSpawnCountBot >= hidden;
  if (!turn.Difficulty.CanEndGameIfPossibleBotA) {
    // With one cell left, holding one back would mean an empty move, so the bot takes it although
    // that ends the game.
    if (hidden == 1) return MoveOf(DrawCells(board, 1));
    if (couldFinish) {
      CDebug::LogError(fmt::format(
          "Bot can end game but it is not allowed. MaxSpawnCountBot: {0}, UnrevealedTiles: {1}.",
          turn.MaxSpawnCountBot, hidden));
      return MoveOf(DrawCells(board, hidden - 1));
    }
  }
  if (turn.Difficulty.EndGameIfPossibleBotA && couldFinish) return MoveOf(DrawCells(board, hidden));

  // The modifier scales with all letter cells of the board, not just the hidden ones, so its range
  // does not shrink as the game goes on.
  const int modifier = GetRandomModifier(turn, Count(board.AllBoardTileLetters()));
  const int target = turn.Scores.Local + turn.Difficulty.DifficultyModifier + modifier;
  return MoveOf(FindBestMove(board, turn, target), modifier);
}

// Letters that the player is keeping for the next turn are taken last.
LetterCells BotMoveA::DrawCells(const BoardModel& board, int amount,
                                bool excludeMultipliers) const {
  // Blocked cells are removed after the draw and not replaced, so the result can be smaller than
  // the amount, or empty.
  return board.RemoveNonPlayableTiles(board.GetRandomUnusedBoardTilesForOpponent(
      amount, _state.LocalPlayerNonPlacedTiles, excludeMultipliers));
}

LetterCells BotMoveA::FindBestMove(const BoardModel& board, const BotTurn& turn, int target) const {
  const int fewest = GetFewestTiles(turn, board.GetNumAvailableLetters());
  // Only multipliers on playable cells count here. Otherwise a blocked one would make the loop
  // reject every candidate after the first.
  const bool wantsMultiplier =
      turn.Difficulty.UseMultipliers && !turn.ExcludeMultipliers &&
      HoldsMultiplier(board.RemoveNonPlayableTiles(board.UnRevealedTiles()));

  LetterCells best;
  int bestDistance = std::numeric_limits<int>::max();
  for (int trial = 0; trial < kTrials && bestDistance > 0; ++trial) {
    // The first candidate is taken without conditions, so that there always is a move.
    const bool canBeChoosy = !best.empty();
    const int amount = Random::Shared().Range(fewest, turn.MaxSpawnCountBot + 1);
    LetterCells candidate = DrawCells(board, amount, canBeChoosy && turn.ExcludeMultipliers);
    if (candidate.empty()) continue;
    if (canBeChoosy && wantsMultiplier && !HoldsMultiplier(candidate)) continue;

    const int score = EndTurnResult::GetScoreForBoardResult(
        board.GetBoardResultForPotentialMove(candidate, Count(candidate) == turn.MaxSpawnCountBot));
    // With the bot at 30, a candidate worth 6 and a target of 38, the distance is 2. Overshooting
    // counts the same as falling short, a tie keeps the earlier candidate, and a distance of 0
    // ends the search.
    const int distance = std::abs(turn.Scores.Opponent + score - target);
    if (distance < bestDistance) {
      best = std::move(candidate);
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace tessary::puzzle
