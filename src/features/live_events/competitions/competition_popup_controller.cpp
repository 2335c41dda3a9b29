#include "features/live_events/competitions/competition_popup_controller.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"

namespace tessary {

void CompetitionPopupController::PlayPressed(MetaPopupSchedulerSystem& scheduler,
                                             CoreMetaController& coreMetaController) {
  if (_playPressed) return;
  _playPressed = true;
  CloseView();
  scheduler.CallToAction();
  scheduler.CancelCurrentSchedule();
  coreMetaController.LoadCoreWithRandomOpponent([] {});
}

void CompetitionPopupController::DismissUnlessPlayed(MetaPopupSchedulerSystem& scheduler) const {
  if (!_playPressed) scheduler.DismissPopup();
}

}  // namespace tessary
