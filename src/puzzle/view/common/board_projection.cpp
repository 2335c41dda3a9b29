/*
 * Converts rectangles between the spaces of two scene objects by way of the screen, where both can
 * be compared.
 */
#include "puzzle/view/common/board_projection.h"

#include "platform/engine/draw/projection.h"

namespace tessary::puzzle {
namespace {

Rect Project(const Rect& rect, const SceneObject& from, const SceneObject& to) {
  return LocalToScreen(to).Inverse().Bounds(LocalToScreen(from).Bounds(rect));
}

}  // namespace

Rect CellsIn(const SceneObject& overlay, const SceneObject& cells, Cell low, Cell high) {
  // Cells are centred on whole numbers, hence the half: (2, 3) to (4, 3) spans 1.5 to 4.5 by 2.5
  // to 3.5.
  return Project({Vec2{low} - 0.5f, Vec2{high} + 0.5f}, cells, overlay);
}

void MatchOnScreen(SceneObject& follower, const SceneObject& leader) {
  // Cell (0, 0) is the unit square around the leader's origin, so its centre and size are the
  // position and scale needed in the parent's space.
  const Rect unit = CellsIn(*follower.Parent(), leader, {}, {});
  follower.GetTransform().SetLocalPosition(unit.Center());
  follower.GetTransform().SetLocalScale(unit.Size());
}

}  // namespace tessary::puzzle
