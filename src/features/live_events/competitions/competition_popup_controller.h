// The base of every competition popup: it is opened with the competition's popup data.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/live_events/competitions/competition_game_event_popup_data.h"

namespace tessary {

class CompetitionPopupController : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  // Before AddToFlow.
  virtual CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) {
    _popupData = std::move(popupData);
    return *this;
  }
  const CompetitionPopupDataPtr& PopupData() const { return _popupData; }

 protected:
  CompetitionPopupDataPtr _popupData;
};

}  // namespace tessary
