// The two places where tiles lie, the board and the rack. It is also how the rules see the tiles.
#pragma once

#include <vector>

#include "puzzle/model/rack/deck_tile.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/rack/deck_view.h"
#include "puzzle/view/sub_views/deck_tile_view.h"

namespace tessary::puzzle {

using DeckTileViews = std::vector<Handle<DeckTileView>>;

DraggableItem& ItemOf(const DeckTileView& view);

class DropTargets final : public ITileTable {
 public:
  DropTargets(DeckView& deckView, BoardView& boardView)
      : _deckView(deckView), _boardView(boardView) {}

  ReorderableHorizontalDropTarget& DeckDropTarget() const { return _deckView->DropTarget(); }
  ItemDropTarget& BoardDropTarget() const { return _boardView->DropTarget(); }

  // From left to right.
  DeckTileViews GetRackViews() const;
  DeckTileViews GetBoardViews() const;
  // The view of a tile that lies on the board; empty when there is none.
  Handle<DeckTileView> FindOnBoard(const DeckTile& tile) const;

  DeckTiles GetRackTiles() const override;
  PlacedTiles GetPlacedTiles() const override;

 private:
  Handle<DeckView> _deckView;
  Handle<BoardView> _boardView;
};

}  // namespace tessary::puzzle
