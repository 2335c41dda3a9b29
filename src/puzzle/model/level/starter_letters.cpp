/*
 * Chooses the answer cells to reveal early, using seeded shuffles so that equal input gives equal
 * cells. One way nearly completes some words and then scatters single cells; the other reveals a
 * share that falls with the level number.
 */
#include "puzzle/model/level/starter_letters.h"

#include "platform/core/math/rounding.h"
#include "platform/core/random/shuffle.h"

namespace tessary::puzzle {
namespace {

auto GetNumNeighbours(Cell cell, const CellList& cells) {
  return std::ranges::count_if(cells, [cell](Cell other) { return SharesASide(cell, other); });
}

}  // namespace

CellList GetStarterLetters(int total, int inAlmostCompletedWords,
                           const std::vector<BoardWord>& words, const CellList& letterCells,
                           int seed) {
  CellList chosen;
  std::vector<BoardWord> picked;
  for (const BoardWord& word : ShuffleUtils::Shuffle(words, ShuffleUtils::kAll, seed)) {
    // The limit is tested before a word is added and before letters are given back. With a limit
    // of 8, separate words of 5 and 4 letters reach 9 cells and end with 7.
    if (Count(chosen) >= inAlmostCompletedWords) break;
    if (word.Length < 2) continue;
    picked.push_back(word);
    for (Cell cell : word.Cells()) {
      if (!Contains(chosen, cell)) chosen.push_back(cell);
    }
  }

  // Each picked word gives one letter back, and the scattering must not take it again.
  const CellList excluded = chosen;
  for (const BoardWord& word : picked) {
    for (Cell cell : word.Cells()) {
      // A crossing cell may already have been given back by an earlier word, so the search moves
      // on to the first cell still chosen.
      if (RemoveFirst(chosen, cell)) break;
    }
  }

  for (Cell cell : ShuffleUtils::Shuffle(letterCells, ShuffleUtils::kAll, seed)) {
    if (Count(chosen) >= total) break;
    // At most one chosen neighbour is allowed, which keeps the scattered cells from clumping.
    if (!Contains(excluded, cell) && GetNumNeighbours(cell, chosen) <= 1) chosen.push_back(cell);
  }
  return chosen;
}

CellList GetDefaultStarterLetters(const CellList& letterCells, int level,
                                  const StarterLettersSetting& setting) {
  if (level < setting.FromLevel || level > setting.ToLevel) return {};
  const auto from = static_cast<float>(setting.FromLevel);
  // Adding 1 keeps the last level above zero and avoids dividing by zero for a one-level range.
  // For levels 1 to 4, a fill of 0.5 and 40 cells, level 1 gets 20 cells and level 4 gets 5.
  const float passed =
      (static_cast<float>(level) - from) / (static_cast<float>(setting.ToLevel) - from + 1);
  const float count = (1 - passed) * setting.FromFill * static_cast<float>(letterCells.size());
  return ShuffleUtils::Shuffle(letterCells, SaturatingCast<int>(count), level);
}

}  // namespace tessary::puzzle
