/*
 * Rounds a tile's position to a cell and passes that cell to the resolver, if there is one.
 */
#include "puzzle/view/drag/grid_drop_target.h"

namespace tessary::puzzle {

bool GridDropTarget::CanDrop(const DraggableItem& item) {
  return !_dropTargetResolver || _dropTargetResolver->CanDrop(GetCoordinate(item));
}

void GridDropTarget::Drop(DraggableItem& item) {
  // Read before the move starts, so the tile settles on the same cell that the resolver is told
  // of.
  const Cell cell = GetCoordinate(item);
  item.MoveLocal(Vec3{cell, 0}, kSettleDuration, Ease::OutBack);
  if (_dropTargetResolver) _dropTargetResolver->DidDrop(cell);
}

void GridDropTarget::WillRemove(DraggableItem& item) {
  if (_dropTargetResolver) _dropTargetResolver->WillRemove(GetCoordinate(item));
}

}  // namespace tessary::puzzle
