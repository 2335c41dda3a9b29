#include "features/live_events/competitions/competition_popup_controller.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"

namespace tessary {

void CompetitionPopupController::PlayPressed(MetaPopupSchedulerSystem& scheduler,
                                             CoreMetaController& coreMetaController) {
  if (_playPressed) return;
  _playPressed = true;
  // Heard before the close, whose dismissal then changes nothing: the scheduler keeps the first
  // answer of a popup.
  scheduler.CallToAction();
  CloseView();
  scheduler.CancelCurrentSchedule();
  coreMetaController.LoadCoreWithRandomOpponent([] {});
}

}  // namespace tessary
