// Ice over clue cells. It hides the clue until a correct tile lands beside it or a power-up melts
// it; it never refuses a tile.
#pragma once

#include "puzzle/model/addons/board_addon_behaviour.h"

namespace tessary::puzzle {

class BoardAddonBehaviourClueBlock : public BoardAddonBehaviour {
 public:
  using BoardAddonBehaviour::BoardAddonBehaviour;

  const CellList& BlockedCoordinates() const { return _coordinates; }
  // The ice that will break if the tiles beside it are right, once for each such tile.
  const CellList& UnblockPendingCoordinates() const { return _unblockPending; }

  void Init(const ExternalBoardPropertiesRequest* request) override;
  void TilesMoved(const CellList& placed) override;
  void CorrectTileConfirmedAndAdded(Cell cell) override;
  void PowerUpUsed() override;
  void Describe(Fields& f) override;

 private:
  CellList CandidateCells() const override;

  CellList _unblockPending;
};

}  // namespace tessary::puzzle
