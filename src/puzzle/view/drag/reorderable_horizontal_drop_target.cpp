/*
 * Keeps the rack's tiles in a vector with one entry for each slot, and slides the tiles to match
 * it. Hovering first saves the slots and then opens a gap under the tile, so that leaving can put
 * them back; dropping or removing discards that copy. Gaps and tiles both go in through
 * InsertItem, which uses up an empty slot for each, so the number of slots stays the same.
 */
#include "puzzle/view/drag/reorderable_horizontal_drop_target.h"

#include "platform/services/reporting/crash_reporter.h"

namespace tessary::puzzle {

bool ReorderableHorizontalDropTarget::CanDrop(const DraggableItem& item) {
  const int slot = GetCoordinate(item).x;
  return HasSlot(slot) && GetClosestEmptySlot(slot, 0);
}

std::optional<int> ReorderableHorizontalDropTarget::GetClosestEmptySlot(
    int slot, float preferredDirection) const {
  std::optional<int> best;
  for (int i = 0; i < Count(_orderedItems); ++i) {
    if (_orderedItems[i]) continue;
    // With slots 1 and 3 empty and 2 asked for, the gain of 3 over 1 is 0: a direction of 0 or
    // less takes 3, a positive one keeps 1.
    const int gain = best ? std::abs(slot - *best) - std::abs(slot - i) : 1;
    if (gain > 0 || (gain == 0 && preferredDirection <= 0)) best = i;
  }
  return best;
}

void ReorderableHorizontalDropTarget::Hover(DraggableItem& item) {
  if (!_beforeHover) _beforeHover = _orderedItems;
  const int slot = GetCoordinate(item).x;
  InsertItem({}, slot, slot - GetPositionInItemContainer(item).x);
}

void ReorderableHorizontalDropTarget::Leave(DraggableItem&) {
  if (!_beforeHover) return;
  _orderedItems = *std::exchange(_beforeHover, std::nullopt);
  UpdateView();
}

void ReorderableHorizontalDropTarget::Drop(DraggableItem& item) {
  // Frees the slot the item may still hold, so that it never stands in two.
  WillRemove(item);
  const int slot = GetCoordinate(item).x;
  InsertItem(item, slot, GetPositionInItemContainer(item).x - slot);
}

// Any other change to the slots makes the ones from before the hover stale.
void ReorderableHorizontalDropTarget::WillRemove(DraggableItem& item) {
  _beforeHover.reset();
  for (Handle<DraggableItem>& slot : _orderedItems) {
    if (slot == &item) slot = {};
  }
}

// Tiles pass each other while they slide, so their positions would not tell them apart.
Cell ReorderableHorizontalDropTarget::PlaceOf(const DraggableItem& item) const {
  // An item without a slot gets the x just past the last one, such as 7 in a row of seven.
  return {std::find(_orderedItems.begin(), _orderedItems.end(), &item) - _orderedItems.begin(), 0};
}

void ReorderableHorizontalDropTarget::InsertItem(Handle<DraggableItem> item, int slot,
                                                 float preferredDirection) {
  if (!HasSlot(slot)) {
    return CrashReporter::LogException(fmt::format("Coordinate {0} out of bounds", slot));
  }
  const std::optional<int> empty = GetClosestEmptySlot(slot, preferredDirection);
  if (!empty) return;
  // In A, B, empty, C, putting X at 0 erases slot 2 and gives X, A, B, C: only the tiles between
  // the gap and the slot shift.
  _orderedItems.erase(_orderedItems.begin() + *empty);
  _orderedItems.insert(_orderedItems.begin() + slot, item);
  UpdateView();
}

void ReorderableHorizontalDropTarget::UpdateView() {
  for (int slot = 0; slot < Count(_orderedItems); ++slot) {
    if (const Handle<DraggableItem>& item = _orderedItems[slot]) {
      item->MoveLocal(Vec3{slot, 0, 0}, kSettleDuration, Ease::OutQuint);
    }
  }
}

}  // namespace tessary::puzzle
