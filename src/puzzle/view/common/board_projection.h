// For overlays of the interface that point at the board. `cells` is the board's container, in whose
// space cell (x, y) is the unit square around that point.
#pragma once

#include "platform/engine/scene/scene_object.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

// Where the cells from `low` to `high`, both included, appear in the overlay's own space.
Rect CellsIn(const SceneObject& overlay, const SceneObject& cells, Cell low, Cell high);

// Moves and scales `follower` until its space coincides on screen with that of `leader`.
void MatchOnScreen(SceneObject& follower, const SceneObject& leader);

}  // namespace tessary::puzzle
