/*
 * Translates what lies on the board and in the rack into tile views for the animations and into
 * model tiles for the rules. The queries build fresh lists, so a caller may remove items from a
 * drop target while looping over a result.
 */
#include "puzzle/view/rack/drop_targets.h"

namespace tessary::puzzle {

DraggableItem& ItemOf(const DeckTileView& view) { return view.RequireComponent<DraggableItem>(); }

DeckTileViews DropTargets::GetRackViews() const {
  DeckTileViews views;
  for (const Handle<DraggableItem>& slot : DeckDropTarget().OrderedItems()) {
    // Skips empty slots, so an index in the result is not a slot number.
    if (slot) views.emplace_back(slot->RequireComponent<DeckTileView>());
  }
  return views;
}

DeckTileViews DropTargets::GetBoardViews() const {
  DeckTileViews views;
  for (const auto& [cell, item] : BoardDropTarget().GetAllAddedItems()) {
    views.emplace_back(item->RequireComponent<DeckTileView>());
  }
  return views;
}

Handle<DeckTileView> DropTargets::FindOnBoard(const DeckTile& tile) const {
  for (const Handle<DeckTileView>& view : GetBoardViews()) {
    // Compares addresses, because different tiles can carry the same letter.
    if (view->GetData().get() == &tile) return view;
  }
  return {};
}

DeckTiles DropTargets::GetRackTiles() const {
  DeckTiles tiles;
  for (const Handle<DeckTileView>& view : GetRackViews()) tiles.push_back(view->GetData());
  return tiles;
}

PlacedTiles DropTargets::GetPlacedTiles() const {
  PlacedTiles tiles;
  for (const auto& [cell, item] : BoardDropTarget().GetAllAddedItems()) {
    tiles.push_back({cell, item->RequireComponent<DeckTileView>().GetData()});
  }
  return tiles;
}

}  // namespace tessary::puzzle
