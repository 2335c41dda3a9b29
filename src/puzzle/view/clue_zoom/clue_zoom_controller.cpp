#include "puzzle/view/clue_zoom/clue_zoom_controller.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/report/report_core_view_controller.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"

namespace tessary::puzzle {

ClueZoomController::ClueZoomController(ClueClickedController& clicks,
                                       ReportCoreViewController& report, ClueZoomView& view,
                                       ClueZoomTutorialViewController& tutorial,
                                       const GameState& state,
                                       TessaryQuestObjectiveTrackerSystem* objectives)
    : _clicks(clicks),
      _report(report),
      _view(view),
      _tutorial(tutorial),
      _state(state),
      _objectives(objectives) {
  clicks.OnClueClicked.Subscribe(*this,
                                 [this](BoardTileCluesView& clue, bool) { OnClickClue(clue); });
  clicks.OnButtonDown.Subscribe(*this, &ClueZoomController::OnButtonDown);
}

// A tap that the zoom does not take does nothing at all: it neither opens nor closes one.
void ClueZoomController::OnClickClue(BoardTileCluesView& clue) {
  if (_state.CurrentPlayerTurn == PlayerType::Opponent || _report.ViewIsActive() ||
      clue.IsEmptyClueTile() || _clicks.IsCoveredByIce(clue.GetCoords())) {
    return;
  }
  _tutorial.AdvanceTutorial(true);
  ShowClueZoom(&clue);
}

void ClueZoomController::OnButtonDown() {
  ShowClueZoom(nullptr);
  _tutorial.AdvanceTutorial(false);
}

void ClueZoomController::ShowClueZoom(BoardTileCluesView* clue) {
  const LetterCells letters = clue ? _clicks.GetLettersForClue(clue->GetCoords()) : LetterCells{};
  // Only a zoom that opens counts: a press beside the clues zooms in on nothing.
  if (_view->SetState(clue, letters) && _objectives) {
    _objectives->UpdateObjective("zoom_in_on_clue", 1);
  }
}

}  // namespace tessary::puzzle
