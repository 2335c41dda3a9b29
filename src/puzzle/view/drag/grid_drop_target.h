// The board as a drop target. It snaps tiles to cells and leaves every decision to its resolver.
#pragma once

#include "puzzle/view/drag/item_drop_target.h"

namespace tessary::puzzle {

class GridDropTarget final : public ItemDropTarget {
 public:
  // Without one, every drop is accepted.
  void SetDropTargetResolver(IDropTargetResolver& resolver) { _dropTargetResolver = &resolver; }
  bool CanDrop(const DraggableItem& item) override;

 private:
  void Hover(DraggableItem&) override {}
  void Leave(DraggableItem&) override {}
  void Drop(DraggableItem& item) override;
  void WillRemove(DraggableItem& item) override;
  Cell PlaceOf(const DraggableItem& item) const override { return GetCoordinate(item); }

  IDropTargetResolver* _dropTargetResolver = nullptr;
};

}  // namespace tessary::puzzle
