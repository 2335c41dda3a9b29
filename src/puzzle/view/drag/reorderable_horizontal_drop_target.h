// The rack as a drop target: a row of slots whose tiles make room for one that hovers over them.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/view/common/size.h"
#include "puzzle/view/drag/item_drop_target.h"

namespace tessary::puzzle {

class ReorderableHorizontalDropTarget final : public ItemDropTarget, public ISize {
 public:
  void SetSize(glm::ivec2 size) override {
    _orderedItems.assign(size.x, {});
    _beforeHover.reset();
  }
  // The slots from left to right; an empty one holds an empty handle.
  const std::vector<Handle<DraggableItem>>& OrderedItems() const { return _orderedItems; }
  bool CanDrop(const DraggableItem& item) override;

  // Of two that are as near, a positive direction takes the left one.
  std::optional<int> GetClosestEmptySlot(int slot, float preferredDirection) const;

 private:
  void Hover(DraggableItem& item) override;
  void Leave(DraggableItem& item) override;
  void Drop(DraggableItem& item) override;
  void WillRemove(DraggableItem& item) override;
  Cell PlaceOf(const DraggableItem& item) const override;

  bool HasSlot(int slot) const { return slot >= 0 && slot < Count(_orderedItems); }
  // Without an item it opens a gap.
  void InsertItem(Handle<DraggableItem> item, int slot, float preferredDirection);
  void UpdateView();

  std::vector<Handle<DraggableItem>> _orderedItems;
  // The slots as they were when a tile began to hover over the rack, until it drops here or
  // leaves. A tile that only passes over the rack on its way elsewhere leaves them as they were.
  std::optional<std::vector<Handle<DraggableItem>>> _beforeHover;
};

}  // namespace tessary::puzzle
