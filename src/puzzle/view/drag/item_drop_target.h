// A place that owns tiles at whole coordinates. One unit of its container is one cell or slot.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "puzzle/view/common/layer_mask.h"
#include "puzzle/view/drag/draggable_item.h"

namespace tessary::puzzle {

// Vets the drops on the board and learns of them.
class IDropTargetResolver {
 public:
  virtual ~IDropTargetResolver() = default;
  virtual bool CanDrop(Cell coordinate) = 0;
  // In both, the tile is among the board's items.
  virtual void DidDrop(Cell coordinate) = 0;
  virtual void WillRemove(Cell coordinate) = 0;
};

class ItemDropTarget : public Component {
 public:
  SceneObject& Container() const { return *_itemContainer; }
  Vec2 GetPositionInItemContainer(const DraggableItem& item) const;
  Cell GetCoordinate(const DraggableItem& item) const;
  // Whether the item's centre is within the target's area of the screen.
  bool ItemIsInside(const DraggableItem& item) const;

  virtual bool CanDrop(const DraggableItem& item) = 0;
  bool CanDropItem(const DraggableItem& item) { return ItemIsInside(item) && CanDrop(item); }
  void HoverItem(DraggableItem& item, Cell coordinate);
  // The item has left the target's area, or gone into another target, without dropping here.
  void LeaveItem(DraggableItem& item);
  void DropItem(DraggableItem& item);
  // `changeLayer` lifts the item over the interface.
  void RemoveItem(DraggableItem& item, bool changeLayer);
  // Hangs the item under the container where it is, and eases it to this target's size.
  Tween SetParentAndAdjustScale(DraggableItem& item);

  bool OwnsItem(const DraggableItem& item) const;
  int GetNumAddedItems() const { return Count(GetAllAddedItems()); }
  // In the order of their arrival. Of two items on one coordinate only the first is listed.
  std::vector<std::pair<Cell, DraggableItem*>> GetAllAddedItems() const;

  void Describe(Fields& f) override;

 protected:
  static constexpr Seconds kSettleDuration = 0.25s;

  virtual void Hover(DraggableItem& item) = 0;
  // Undoes what hovering did.
  virtual void Leave(DraggableItem& item) = 0;
  // In both, the item is owned.
  virtual void Drop(DraggableItem& item) = 0;
  virtual void WillRemove(DraggableItem& item) = 0;

  // Where an owned item belongs, however far its animations have got.
  virtual Cell PlaceOf(const DraggableItem& item) const = 0;

 private:
  void LogItem(std::string_view label, const DraggableItem& item) const;

  Handle<SceneObject> _itemContainer;
  Handle<SceneObject> _dropRect;
  LayerMask _layerOnAdd;
  LayerMask _layerOnRemove;
  float _defaultScale = 1;

  std::vector<Handle<DraggableItem>> _addedItems;
  std::optional<Cell> _currentHoverPosition;
};

}  // namespace tessary::puzzle
