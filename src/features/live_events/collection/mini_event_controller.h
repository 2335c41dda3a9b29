// The collection event's main popup, opened from its badge: the countdown, the bar of the current
// step with its reward, and the whole ladder in a scroll.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

class FeatureInformationSystem;
class TopBarController;
namespace puzzle {
class CoreInput;
}

class MiniEventController final : public CompetitionPopupController {
 public:
  static constexpr std::string_view kDefaultViewResource = "MiniEventView_RiruduZido";

  MiniEventController(UIFlowController& flowController,
                      device::AudioCenterController& audioCenterController,
                      TopBarController& topBarController, puzzle::CoreInput& coreInput,
                      FeatureInformationSystem& featureInformationSystem);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override;

 protected:
  void ViewWillShow() override;
  void ViewWillHide() override;

 private:
  std::shared_ptr<const CollectionGameEventPopupData> _viewData;
  TopBarController& _topBarController;
  puzzle::CoreInput& _coreInput;
  FeatureInformationSystem& _featureInformationSystem;
};

}  // namespace tessary
