// Fills the slots of a layout with answers that agree wherever they cross.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "tools/boards/layout.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {

// The answers that one slot may take, all of its length, the most welcome first.
using Candidates = std::vector<const Entry*>;

// What a themed board asks of its fill: at least `Wanted` of its answers among the theme's words.
struct ThemeGoal {
  std::set<const Entry*> Words;
  int Wanted = 0;
  uint64_t Seed = 0;  // of the search's random choices
};

// One answer for each slot, no two of them forms of one word nor the same word to a solver. Nothing
// when a short search finds none: starting over on a new layout pays better than searching on. With
// a theme goal the search first places theme words, in many quick tries from different slots, each
// given up as soon as too few slots are left that a theme word could still take, and fills the rest
// around them.
std::optional<std::vector<const Entry*>> Fill(const std::vector<Slot>& slots,
                                              const std::vector<Candidates>& candidates,
                                              const ThemeGoal* theme = nullptr);

}  // namespace tessary::boards
