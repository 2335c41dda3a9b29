/*
 * Builds a turn from a rack of hidden cells, drawn from those nearest to what is already known,
 * then splits it: a table decides how many of them get their right letter, and wrong letters may
 * be laid elsewhere. The right tiles are chosen first, because the wrong ones must avoid their
 * cells and are numbered by the allowance they leave.
 */
#include "puzzle/model/bots/bot_move_b.h"

#include "foundation/logging/report_error.h"
#include "platform/core/random/random.h"
#include "platform/core/random/shuffle.h"

namespace tessary::puzzle {
namespace {

// The playable cells, those with the most revealed letters and clues around them first.
LetterCells GetAllMovesSortedByNeighbourOccupancy(const BoardModel& board) {
  const auto isOccupied = [&](Cell cell) { return board.IsRevealed(cell) || board.CluesAt(cell); };
  const auto neighbourOccupancy = [&](const BoardTileLetter* cell) {
    return std::ranges::count_if(BoardModel::GetNeighbours(cell->Coordinate), isOccupied);
  };
  LetterCells cells = board.RemoveNonPlayableTiles(board.UnRevealedTiles());
  std::ranges::stable_sort(cells, std::greater{}, neighbourOccupancy);
  return cells;
}

// Random cells from the leading `slice` of the list.
LetterCells TakeRandomMoves(LetterCells cells, int amount, float slice) {
  // The pool holds at least the amount asked for, if the list does: 20 cells, a slice of 0.25 and
  // an amount of 3 leave the first 5 to draw from, a slice of 0 only the first 3.
  const int pool = std::max(amount, static_cast<int>(static_cast<float>(cells.size()) * slice));
  cells.resize(std::clamp(pool, 0, Count(cells)));
  return ShuffleUtils::Shuffle(cells, amount, ShuffleUtils::kFreshSeed);
}

int GetRandomIndex(const std::vector<float>& chances) {
  const float draw = Random::Shared().Value();
  float reached = 0;
  for (int index = 0; index < Count(chances); ++index) {
    reached += chances[index];
    if (reached >= draw) return index;
  }
  // Reached when the chances sum to less than the draw; an empty row gives -1, which the caller
  // turns into no tiles.
  return Count(chances) - 1;
}

LetterCells CreateCorrectMoves(LetterCells rack, int hidden,
                               const BotMoveDifficultyParameters& difficulty) {
  if (rack.empty() || difficulty.NumTilesChances.size() < rack.size()) return {};
  if (difficulty.EndGameIfPossible && Count(rack) >= hidden) return rack;
  // Index 0 stands for one tile: with chances 0.2, 0.5 and 0.3, a draw of 0.6 is passed at index
  // 1, so two tiles are right.
  const int count = 1 + GetRandomIndex(difficulty.NumTilesChances[rack.size() - 1]);
  rack.resize(std::min(count, Count(rack)));
  return rack;
}

// Letters of other hidden cells, laid where the fewest neighbours are known.
BotMoveTiles GetFaultyDeckLetters(const BoardModel& board, int allowance,
                                  const LetterCells& correct, float slice) {
  LetterCells open = GetAllMovesSortedByNeighbourOccupancy(board);
  std::erase_if(open, [&](const auto* cell) { return Contains(correct, cell); });
  std::ranges::reverse(open);
  const LetterCells targets =
      TakeRandomMoves(std::move(open), Random::Shared().Range(0, allowance + 1), slice);

  BotMoveTiles faulty;
  for (const BoardTileLetter* cell : board.UnRevealedTiles()) {
    if (faulty.size() == targets.size()) break;
    // A correct tile's letter is already in use and a target's own would be right there, so
    // neither is borrowed. If the hidden cells run out, some targets stay empty.
    if (Contains(correct, cell) || Contains(targets, cell)) continue;
    faulty.push_back({cell, targets[faulty.size()]->Coordinate});
  }
  return faulty;
}

}  // namespace

BotMove BotMoveB::GetTilesToAddToBoard(const BoardModel& board, const BotTurn& turn) {
  if (!std::exchange(_state.LocalPlayerNonPlacedTiles, {}).empty()) {
    ReportError(
        "BotMoveB: Persisted non-placed tiles found, clearing them. Persisted non-placed tiles is "
        "not implemented in BotMoveB");
  }
  // Full strength gives a slice of 0 and so the best-ranked cells; strength 0 opens the whole
  // list.
  const float slice = 1 - std::clamp(turn.Difficulty.NeighbourConceptStrength, 0.0f, 1.0f);
  const LetterCells rack =
      TakeRandomMoves(GetAllMovesSortedByNeighbourOccupancy(board), turn.MaxSpawnCountBot, slice);
  const LetterCells correct =
      CreateCorrectMoves(rack, board.GetNumAvailableLetters(), turn.Difficulty);

  BotMove move;
  std::ranges::transform(correct, std::back_inserter(move.Tiles), &BotMoveTile::Of);
  if (turn.Difficulty.ShowIncorrectLetters) {
    std::ranges::copy(GetFaultyDeckLetters(board, Count(rack) - Count(correct), correct, slice),
                      std::back_inserter(move.Tiles));
  }
  return move;
}

}  // namespace tessary::puzzle
