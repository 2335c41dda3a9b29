/*
 * Keeps the list of items that lie on a target and carries them through hovering, dropping and
 * removal. The shared steps are done here: changing the parent, scale and layer, and tracking the
 * hovered cell. The derived target adds its own part through Hover, Leave, Drop and WillRemove.
 * Coordinates are measured in the container's space, where one unit is one cell.
 */
#include "puzzle/view/drag/item_drop_target.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/math/rounding.h"
#include "platform/engine/draw/projection.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::puzzle {

Vec2 ItemDropTarget::GetPositionInItemContainer(const DraggableItem& item) const {
  if (!_itemContainer) {
    CrashReporter::LogException(
        "_itemContainer is null when GetPositionInItemContainer() is called");
    return Vec2{0};
  }
  return Container().GetTransform().InverseTransformPoint(Vec2{item.GetTransform().Position()});
}

Cell ItemDropTarget::GetCoordinate(const DraggableItem& item) const {
  const Vec2 position = GetPositionInItemContainer(item);
  // Cells are centred on whole numbers, so (2.4, 0.6) belongs to cell (2, 1).
  return {RoundToInt(position.x), RoundToInt(position.y)};
}

bool ItemDropTarget::ItemIsInside(const DraggableItem& item) const {
  // Only the item's origin counts, so a tile may overlap the edge and still be inside or outside.
  return ScreenRectOf(*_dropRect).Contains(LocalToScreen(item.Object()).Origin);
}

void ItemDropTarget::HoverItem(DraggableItem& item, Cell coordinate) {
  const bool isBack = item.Object().Parent() != &Container();
  // Hover runs only when the cell changes or the item comes from another parent. The new cell is
  // stored in either case.
  if (std::exchange(_currentHoverPosition, coordinate) == coordinate && !isBack) return;
  SetParentAndAdjustScale(item);
  Hover(item);
}

void ItemDropTarget::LeaveItem(DraggableItem& item) {
  _currentHoverPosition.reset();
  Leave(item);
}

void ItemDropTarget::DropItem(DraggableItem& item) {
  item.Drop();
  SetParentAndAdjustScale(item).OnComplete(*this, [this, &item] {
    // The item may have been picked up again before the scaling ends, and must then keep the layer
    // it got on removal.
    if (OwnsItem(item)) _layerOnAdd.ApplyTo(item.Object());
  });
  // An item that is dropped again while still listed is not entered twice.
  if (!OwnsItem(item)) _addedItems.emplace_back(item);
  Drop(item);
  _currentHoverPosition.reset();
}

void ItemDropTarget::RemoveItem(DraggableItem& item, bool changeLayer) {
  // The derived target is told while the item is still listed and its position still gives the
  // cell it leaves.
  if (OwnsItem(item)) WillRemove(item);
  if (changeLayer) _layerOnRemove.ApplyTo(item.Object());
  // Handles to items that no longer exist are swept out along the way.
  std::erase_if(_addedItems, [&](const auto& added) { return !added || added == &item; });
  _currentHoverPosition.reset();
}

Tween ItemDropTarget::SetParentAndAdjustScale(DraggableItem& item) {
  // Keeping the world placement stops the item from jumping; the tween then brings it to the scale
  // of this target.
  item.Object().SetParent(&Container(), Keep::World);
  return item.Scale(_defaultScale, kSettleDuration, 0s, Ease::OutBack);
}

bool ItemDropTarget::OwnsItem(const DraggableItem& item) const {
  return Contains(_addedItems, &item);
}

std::vector<std::pair<Cell, DraggableItem*>> ItemDropTarget::GetAllAddedItems() const {
  using Entry = std::pair<Cell, DraggableItem*>;
  std::vector<Entry> items;
  for (const Handle<DraggableItem>& item : _addedItems) {
    if (!item) continue;
    const Cell place = PlaceOf(*item);
    // The first item found on a place keeps it. A second one on (3, 2) is logged and reported but
    // left out of the result, so each place occurs once.
    const auto existing = std::ranges::find(items, place, &Entry::first);
    if (existing == items.end()) {
      items.emplace_back(place, &*item);
      continue;
    }
    LogItem("existingItem", *existing->second);
    LogItem("newItem", *item);
    CrashReporter::LogException(fmt::format("Two items lie on {}", ToString(place)));
  }
  return items;
}

void ItemDropTarget::Describe(Fields& f) {
  f("ItemContainer", _itemContainer)("DropRect", _dropRect)("DefaultScale", _defaultScale);
  f("LayerOnAdd", _layerOnAdd)("LayerOnRemove", _layerOnRemove);
}

void ItemDropTarget::LogItem(std::string_view label, const DraggableItem& item) const {
  const auto text = [](Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); };
  const RectTransform& place = item.GetTransform();
  const SceneObject* parent = item.Object().Parent();
  const std::string line = fmt::format(
      "Item {0}, item name {1}, dropTargetName: {2}: coordinate: {3}, parent: {4}, position: {5}, "
      "localPosition: {6}, localScale: {7}",
      label, item.Object().Name(), Object().Name(), ToString(PlaceOf(item)),
      parent ? parent->Name() : "null", text(place.Position()), text(place.LocalPosition()),
      text(place.LocalScale()));
  CDebug::LogError(line);
  CrashReporter::Log(line);
}

}  // namespace tessary::puzzle
