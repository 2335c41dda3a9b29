/*
 * Scatters tiles over distinct random cells, then at each interval lets every tile try one random
 * cell. The list of tiles is also the record of which cells are taken, so a cell must be checked
 * against it before a tile is given that cell.
 */
#include "app/ui/loaders/mini_loader_tiles.h"

#include <algorithm>

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/asset_error.h"

namespace tessary {

void MiniLoaderTiles::Describe(Fields& f) {
  f("TileTemplate", _tileTemplate)("Container", _container);
  f("Columns", _columns)("Rows", _rows)("NumTiles", _numTiles);
  f("IntervalSeconds", _intervalSeconds)("DelayPerTileSeconds", _delayPerTileSeconds);
  f("TileAnimationDuration", _tileAnimationDuration)("TileAnimationOvershoot",
                                                     _tileAnimationOvershoot);
}

// Start draws cells until every tile has a free one, so with more tiles than cells it would never
// end. A full grid passes, but no tile in it can move.
void MiniLoaderTiles::Validate() {
  if (_columns < 1 || _rows < 1 || _numTiles > _columns * _rows)
    throw AssetError("the tiles do not fit the grid");
}

void MiniLoaderTiles::Start() {
  while (std::ssize(_tiles) < _numTiles) {
    const IVec2 cell = GetRandomPosition();
    if (!IsFree(cell)) continue;
    SceneObject& tile = _tileTemplate->Clone(&*_container);
    tile.SetActive(true);
    tile.GetTransform().SetAnchoredPosition(ConvertToPosition(cell));
    _tiles.push_back({tile, cell});
  }
  ChangeFormations().Forget();
}

Task<> MiniLoaderTiles::ChangeFormations() {
  while (true) {
    MoveTiles();
    co_await Delay(_intervalSeconds);
  }
}

void MiniLoaderTiles::MoveTiles() {
  _chance.Shuffle(_tiles);
  Seconds stagger{0};
  for (Tile& tile : _tiles) {
    const IVec2 cell = GetRandomPosition();
    const IVec2 step = glm::abs(cell - tile.Cell);
    // Diagonal steps count as neighbours: from (0, 0) a tile may go to (1, 1) but not to (2, 1).
    // Its own cell is taken, so drawing that leaves it in place.
    if (std::max(step.x, step.y) > 1 || !IsFree(cell)) continue;
    // The cell changes before the animation starts, so that later tiles in this round see the new
    // one taken and the old one free.
    tile.Cell = cell;
    Tween::AnchoredMove(tile.Object, ConvertToPosition(cell), _tileAnimationDuration)
        .With(Ease::OutBack, _tileAnimationOvershoot)
        .After(stagger);
    stagger += _delayPerTileSeconds;
  }
}

bool MiniLoaderTiles::IsFree(IVec2 cell) const {
  return std::ranges::find(_tiles, cell, &Tile::Cell) == _tiles.end();
}

// Cells are square, sized by the container's width alone: at 300 wide with 3 columns, cell (0, 2)
// is centred at (50, 250).
Vec2 MiniLoaderTiles::ConvertToPosition(IVec2 cell) const {
  return (Vec2{cell} + 0.5f) * (_container->GetTransform().Size().x / _columns);
}

}  // namespace tessary
