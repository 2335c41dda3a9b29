// Blockers that sit on hidden cells and refuse tiles. They jump after every turn and power-up, and
// leave for good when the board gets crowded. A blocker keeps its position in Coordinates.
#pragma once

#include "puzzle/model/addons/board_addon_behaviour.h"

namespace tessary::puzzle {

class BoardAddonBehaviourLetterBlock : public BoardAddonBehaviour {
 public:
  BoardAddonBehaviourLetterBlock(ChosenBoardAddon chosen, const BoardModel& board,
                                 const ITileTable& table);

  glm::ivec2 GetBoardSize() const { return _board.BoardSize(); }
  int OffBoardDistance() const { return _offBoardDistance; }
  // Beside the board, near this row: where blockers come from and go to.
  Cell GetRandomOffBoardPosition(int row) const;

  bool CanDrop(Cell cell, bool triedDrop) override;
  void EndTurn() override { TriggerMovement(); }
  void PowerUpUsed() override { TriggerMovement(); }
  void Describe(Fields& f) override;

 private:
  CellList CandidateCells() const override;
  // The hidden cells that show no hint.
  CellList BlankCells() const;
  void TriggerMovement();
  void MoveBlockers();
  void RemoveBlockers();

  const ITileTable& _table;
  int _offBoardDistance = 2;
  // The blockers stay while more blank cells than this are free of them.
  int _freeTilesLimit = 5;
};

}  // namespace tessary::puzzle
