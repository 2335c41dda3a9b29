/*
 * Keeps cells on which no tile may be dropped. When movement is triggered, the blockers jump to
 * other blank cells while enough of these remain; otherwise they leave the board for good and the
 * add-on becomes inactive.
 */
#include "puzzle/model/addons/letter_block.h"

#include "platform/core/random/random.h"

namespace tessary::puzzle {

BoardAddonBehaviourLetterBlock::BoardAddonBehaviourLetterBlock(ChosenBoardAddon chosen,
                                                               const BoardModel& board,
                                                               const ITileTable& table)
    : BoardAddonBehaviour(std::move(chosen), board), _table(table) {}

// On a board 9 wide, with distance 3 and row 4, x is -3 or 12 and y is 1 or 7.
Cell BoardAddonBehaviourLetterBlock::GetRandomOffBoardPosition(int row) const {
  Random& random = Random::Shared();
  return {random.Chance(0.5) ? -_offBoardDistance : GetBoardSize().x + _offBoardDistance,
          random.Chance(0.5) ? row + _offBoardDistance : row - _offBoardDistance};
}

bool BoardAddonBehaviourLetterBlock::CanDrop(Cell cell, bool triedDrop) {
  if (!Contains(_coordinates, cell)) return true;
  // A mere question stays silent; only a real attempt is announced.
  if (triedDrop) OnCouldNotDrop.Raise(cell);
  return false;
}

void BoardAddonBehaviourLetterBlock::Describe(Fields& f) {
  BoardAddonBehaviour::Describe(f);
  f("Coordinates", _coordinates);
  f("OffBoardDistance", _offBoardDistance)("FreeTilesLimit", _freeTilesLimit);
}

CellList BoardAddonBehaviourLetterBlock::CandidateCells() const {
  return CoordinatesOf(_board.UnRevealedTiles());
}

CellList BoardAddonBehaviourLetterBlock::BlankCells() const {
  LetterCells cells = _board.UnRevealedTiles();
  std::erase_if(cells, [](const BoardTileLetter* cell) { return cell->IsLetterVisible(); });
  return CoordinatesOf(cells);
}

void BoardAddonBehaviourLetterBlock::TriggerMovement() {
  // With 10 blank cells, 3 blockers and a limit of 5, 7 are left and the blockers move; with 8
  // blank cells only 5 are left and they go. A negative limit counts as 0.
  const bool spaceLeft = Count(BlankCells()) - Amount() > std::max(_freeTilesLimit, 0);
  if (spaceLeft) {
    MoveBlockers();
  } else {
    RemoveBlockers();
  }
  OnUpdated.Raise();
}

void BoardAddonBehaviourLetterBlock::MoveBlockers() {
  const PlacedTiles placed = _table.GetPlacedTiles();
  for (Cell& blocker : _coordinates) {
    // Worked out anew for each blocker, since `_coordinates` changes during the loop. This keeps
    // two blockers off one cell and lets a later one use a cell just vacated. A blocker's own cell
    // is excluded, so it stays put only when nothing is free.
    CellList free = BlankCells();
    std::erase_if(
        free, [&](Cell cell) { return Contains(_coordinates, cell) || HoldsTile(placed, cell); });
    if (!free.empty()) blocker = Random::Shared().Pick(free);
  }
}

void BoardAddonBehaviourLetterBlock::RemoveBlockers() {
  for (Cell& blocker : _coordinates) {
    blocker = GetRandomOffBoardPosition(Random::Shared().Range(0, GetBoardSize().y));
  }
  // The views need to hear where the last jump goes.
  OnUpdated.Raise();
  // The caller raises OnUpdated once more, this time with no cells left.
  _coordinates.clear();
}

}  // namespace tessary::puzzle
