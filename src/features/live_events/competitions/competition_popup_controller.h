// The base of every competition popup: it is opened with the competition's popup data.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/live_events/competitions/competition_game_event_popup_data.h"

namespace tessary {

class CoreMetaController;
class MetaPopupSchedulerSystem;

class CompetitionPopupController : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  // Before AddToFlow.
  virtual CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) {
    _popupData = std::move(popupData);
    _playPressed = false;
    return *this;
  }
  const CompetitionPopupDataPtr& PopupData() const { return _popupData; }

 protected:
  // A welcome popup's two answers, of which the scheduler hears exactly one: Play is the call to
  // action and starts a game; a close without it is a dismissal.
  void PlayPressed(MetaPopupSchedulerSystem& scheduler, CoreMetaController& coreMetaController);
  void DismissUnlessPlayed(MetaPopupSchedulerSystem& scheduler) const;

  CompetitionPopupDataPtr _popupData;
  // True once Play was pressed.
  bool _playPressed = false;
};

}  // namespace tessary
