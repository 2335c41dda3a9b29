// Tells of every press on the screen whether it hit a clue cell, and which half of it.
#pragma once

#include "foundation/motor/motor_events_provider.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/board/board_model.h"
#include "puzzle/view/common/cameras.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"

namespace tessary::puzzle {

class ClueClickedController final : public Owner {
 public:
  ClueClickedController(Cameras& cameras, IMotorEventsProvider& motor, BoardModel& board,
                        BoardAddons& addons);

  // For those who find a press on a clue themselves.
  void OnClickClue(BoardTileCluesView& clue, bool upperHalf) {
    OnClueClicked.Raise(clue, upperHalf);
  }
  bool IsCoveredByIce(Cell clue) const { return _addons.IsClueBlocked(clue); }
  LetterCells GetLettersForClue(Cell clue) const {
    return _board.GetLettersForClueCoordinate(clue);
  }

  // With true for the upper half.
  Event<BoardTileCluesView&, bool> OnClueClicked;
  // Any other press.
  Event<> OnButtonDown;

 private:
  bool RayCastClueClick();

  Handle<Camera> _camera;
  const BoardModel& _board;
  const BoardAddons& _addons;
};

}  // namespace tessary::puzzle
