/*
 * Keeps ice on clue cells and takes it away. Tiles that are merely placed only mark the ice beside
 * them as pending; a confirmed correct tile removes it, and a power-up removes one piece at
 * random.
 */
#include "puzzle/model/addons/clue_block.h"

#include "platform/core/random/random.h"

namespace tessary::puzzle {

void BoardAddonBehaviourClueBlock::Init(const ExternalBoardPropertiesRequest* request) {
  BoardAddonBehaviour::Init(request);
  // A resumed turn starts with all its tiles in the rack.
  _unblockPending.clear();
}

void BoardAddonBehaviourClueBlock::TilesMoved(const CellList& placed) {
  // `placed` is the whole set of tiles, so the list is rebuilt and not added to.
  _unblockPending.clear();
  for (Cell tile : placed) {
    for (Cell ice : _coordinates) {
      if (SharesASide(tile, ice)) _unblockPending.push_back(ice);
    }
  }
  OnUpdated.Raise();
}

void BoardAddonBehaviourClueBlock::CorrectTileConfirmedAndAdded(Cell cell) {
  std::erase_if(_coordinates, [cell](Cell ice) { return SharesASide(cell, ice); });
  OnUpdated.Raise();
}

void BoardAddonBehaviourClueBlock::PowerUpUsed() {
  // Without this check there would be nothing to pick from, and the erase would be invalid.
  if (!IsActive()) return;
  _coordinates.erase(_coordinates.begin() + Random::Shared().Range(0, Amount()));
  OnUpdated.Raise();
}

void BoardAddonBehaviourClueBlock::Describe(Fields& f) {
  BoardAddonBehaviour::Describe(f);
  // The base class does not save `_coordinates`; each add-on writes them under a name of its own.
  f("BlockedCoordinates", _coordinates)("UnblockPendingCoordinates", _unblockPending);
}

CellList BoardAddonBehaviourClueBlock::CandidateCells() const {
  CellList cells;
  for (const BoardTileClues& clues : _board.ClueTiles()) cells.push_back(clues.Coordinate);
  return cells;
}

}  // namespace tessary::puzzle
