// The overlay in which the player picks a clue to report, or reports something else.
#pragma once

#include "app/ui/feedback/feedback_popup_controller.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary {
class ReportCoreConfig;
class TopBarController;
}  // namespace tessary

namespace tessary::puzzle {

class BoardController;
class BoardInputLocks;
class BoardTileCluesView;
class ClueClickedController;
class ReportCoreButton;

class ReportCoreViewController final : public NavigationLayerController {
 public:
  ReportCoreViewController(UIFlowController& flow, device::AudioCenterController& audio,
                           TopBarController& topBar, FeedbackPopupController& popup,
                           const ReportCoreConfig& config, const GameState& state,
                           const BoardModel& model, BoardController& board, BoardInputLocks& locks,
                           ClueClickedController& clicks);

  std::string ViewResource() const override { return "ReportCoreView"; }

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void LockBoard(bool locked);
  void OnClickClue(BoardTileCluesView& clue, bool upperHalf);
  void OnClickReportOtherButton();
  Task<> AskAndSend(FeedbackPopupViewData question);

  TopBarController& _topBar;
  FeedbackPopupController& _popup;
  const ReportCoreConfig& _config;
  const GameState& _state;
  const BoardModel& _model;
  BoardController& _board;
  BoardInputLocks& _locks;
  ClueClickedController& _clicks;
  Subscription _clueTaps;
};

// Opens the overlay on its button, and closes it when a turn's result is to be shown.
class ReportCoreController final : public Owner {
 public:
  ReportCoreController(ReportCoreButton& button, ReportCoreViewController& overlay,
                       GameStateController& game);
};

}  // namespace tessary::puzzle
