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
  // A welcome popup's Play: the call to action, and a game. The popup's hiding reports a
  // dismissal, which counts only for a close without Play.
  void PlayPressed(MetaPopupSchedulerSystem& scheduler, CoreMetaController& coreMetaController);

  CompetitionPopupDataPtr _popupData;
  // True once Play was pressed.
  bool _playPressed = false;
};

}  // namespace tessary
