/*
 * Turns a tap on a clue, or on the button for other issues, into a report. ReportCoreController
 * opens the overlay from its button and closes it when a turn's result arrives. While the overlay
 * shows, the top bar is hidden and a board lock is held, and ViewWillHide undoes both. A tap that
 * counts builds a ReportCoreModel and hands it to AskAndSend, which asks the question in the
 * popup, sends the answer and closes the overlay.
 */
#include "puzzle/view/report/report_core_view_controller.h"

#include "app/ui/feedback/report_core_config.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/common/board_input_locks.h"
#include "puzzle/view/report/report_core_button.h"
#include "puzzle/view/report/report_core_model.h"
#include "puzzle/view/report/report_core_view.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"

namespace tessary::puzzle {
namespace {

constexpr std::string_view kReportOverlayZoomLock = "ReporOverlayZoomLock";

}  // namespace

ReportCoreViewController::ReportCoreViewController(
    UIFlowController& flow, device::AudioCenterController& audio, TopBarController& topBar,
    FeedbackPopupController& popup, const ReportCoreConfig& config, const GameState& state,
    const BoardModel& model, BoardController& board, BoardInputLocks& locks,
    ClueClickedController& clicks)
    : NavigationLayerController(flow, audio),
      _topBar(topBar),
      _popup(popup),
      _config(config),
      _state(state),
      _model(model),
      _board(board),
      _locks(locks),
      _clicks(clicks) {}

void ReportCoreViewController::ViewWillShow() {
  auto& view = View<ReportCoreView>();
  view.Setup(_board.TilesContainer(), _model.BoardSize());
  view.OnReportOtherClicked.Subscribe(*this, &ReportCoreViewController::OnClickReportOtherButton);
  // The source of these taps lives on after the overlay hides, so the subscription is kept for
  // ViewWillHide to cancel. Left in place, ordinary taps on clues would still open the popup.
  _clueTaps = _clicks.OnClueClicked.Subscribe(*this, &ReportCoreViewController::OnClickClue);
  LockBoard(true);
}

void ReportCoreViewController::ViewWillHide() {
  View<ReportCoreView>().OnReportOtherClicked.Unsubscribe(*this);
  _clueTaps.Cancel();
  LockBoard(false);
}

// ViewWillShow and ViewWillHide call this as a pair with one key; without the second call the bar
// would stay hidden and the lock held.
void ReportCoreViewController::LockBoard(bool locked) {
  _topBar.SetVisible(!locked);
  _locks.SetLocked(kReportOverlayZoomLock, locked, true);
}

void ReportCoreViewController::OnClickClue(BoardTileCluesView& clue, bool upperHalf) {
  if (clue.IsEmptyClueTile() || _clicks.IsCoveredByIce(clue.GetCoords())) return;
  auto report = std::make_shared<ReportCoreModel>(_state.LevelName);
  // The tapped half selects the text, while the coordinates in Detail tell which tile it stands
  // on.
  report->Element = clue.GetText(upperHalf);
  report->Detail = puzzle::ToString(clue.GetCoords());
  AskAndSend({.Type = ReportType::Clue,
              .Question = _config.Settings().ReportClue,
              .Model = report,
              .HeaderSprite = clue.GetSprite()})
      .Forget();
}

void ReportCoreViewController::OnClickReportOtherButton() {
  auto report = std::make_shared<ReportCoreModel>(_state.LevelName);
  report->Element = "report_issue";
  AskAndSend(
      {.Type = ReportType::CoreOther, .Question = _config.Settings().ReportOther, .Model = report})
      .Forget();
}

Task<> ReportCoreViewController::AskAndSend(FeedbackPopupViewData question) {
  // A tap while the popup is open is dropped, so its question is not replaced by another.
  if (_popup.ViewIsActive()) co_return;
  const auto answer = co_await _popup.Ask(std::move(question));
  const auto* report = dynamic_cast<const ReportCoreModel*>(answer.get());
  // An answer that is empty or of another type casts to null: nothing is sent, and the overlay
  // stays open for another pick.
  if (!report) co_return;
  report->Send(_state.Language, report->BoardId);
  CloseView();
}

ReportCoreController::ReportCoreController(ReportCoreButton& button,
                                           ReportCoreViewController& overlay,
                                           GameStateController& game) {
  // Both handlers capture the overlay by reference, so it must live as long as the subscriptions,
  // which are tied to this owner.
  button.OnReportCoreButtonClicked.Subscribe(*this, [&overlay] {
    if (!overlay.ViewIsActive()) overlay.AddToFlow().Forget();
  });
  game.OnEndTurnResult.Subscribe(*this, [&overlay](const EndTurnResult&) {
    if (overlay.ViewIsActive()) overlay.ForceCloseView();
  });
}

}  // namespace tessary::puzzle
