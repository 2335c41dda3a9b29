// Fills the slots of a layout with answers that agree wherever they cross.
#pragma once

#include <optional>
#include <vector>

#include "tools/boards/layout.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {

// The answers that one slot may take, all of its length, the most welcome first.
using Candidates = std::vector<const Entry*>;

// One answer for each slot, no two of them forms of one word. Nothing when a short search finds
// none: starting over on a new layout pays better than searching on.
std::optional<std::vector<const Entry*>> Fill(const std::vector<Slot>& slots,
                                              const std::vector<Candidates>& candidates);

}  // namespace tessary::boards
