// The head start of the first levels: which answer cells are revealed before the first turn. The
// same seed and board always give the same cells.
#pragma once

#include "puzzle/model/level/level_data.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

// Words lacking one letter until `inAlmostCompletedWords` cells are used, then scattered cells up
// to `total`.
CellList GetStarterLetters(int total, int inAlmostCompletedWords,
                           const std::vector<BoardWord>& words, const CellList& letterCells,
                           int seed);

// A share of the cells that shrinks from level to level.
CellList GetDefaultStarterLetters(const CellList& letterCells, int level,
                                  const StarterLettersSetting& setting);

}  // namespace tessary::puzzle
