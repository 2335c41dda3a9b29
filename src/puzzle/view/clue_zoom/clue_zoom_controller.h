// A tap on a clue enlarges it, and the next press anywhere puts it back.
#pragma once

#include "puzzle/view/clue_zoom/clue_zoom_tutorial_view_controller.h"
#include "puzzle/view/clue_zoom/clue_zoom_view.h"

namespace tessary {
class TessaryQuestObjectiveTrackerSystem;
}

namespace tessary::puzzle {

class ClueClickedController;
class ReportCoreViewController;

class ClueZoomController final : public Owner {
 public:
  ClueZoomController(ClueClickedController& clicks, ReportCoreViewController& report,
                     ClueZoomView& view, ClueZoomTutorialViewController& tutorial,
                     const GameState& state, TessaryQuestObjectiveTrackerSystem* objectives);

 private:
  // Passes the tap on only in the player's own turn, with no report open, for a clue cell that has
  // clues and no ice. The tutorial advances before the zoom changes.
  void OnClickClue(BoardTileCluesView& clue);
  void OnButtonDown();
  // A null clue stands for a press beside the clues; it goes to the view with no letters, which
  // can close a zoom but not open one.
  void ShowClueZoom(BoardTileCluesView* clue);

  ClueClickedController& _clicks;
  ReportCoreViewController& _report;
  Handle<ClueZoomView> _view;
  ClueZoomTutorialViewController& _tutorial;
  const GameState& _state;
  // May be null, and then opened zooms are not counted.
  TessaryQuestObjectiveTrackerSystem* _objectives;
};

}  // namespace tessary::puzzle
