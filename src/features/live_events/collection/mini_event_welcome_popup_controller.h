// The collection event's welcome popup: what the event is, its countdown and first reward, and a
// Play button that starts a game. The popup scheduler offers it until the player is introduced.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

class CoreMetaController;
class MetaPopupSchedulerSystem;
namespace puzzle {
class CoreInput;
}

class MiniEventWelcomePopupController final : public CompetitionPopupController {
 public:
  static constexpr std::string_view kDefaultViewResource = "MiniEventWelcomePopup_RiruduZido";

  MiniEventWelcomePopupController(MetaPopupSchedulerSystem& metaPopupSchedulerSystem,
                                  CoreMetaController& coreMetaController,
                                  UIFlowController& flowController,
                                  device::AudioCenterController& audioCenterController,
                                  puzzle::CoreInput& coreInput);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override;
  // True once Play was pressed.
  std::any ViewResult() const override { return _playPressed; }

 protected:
  void ViewWillShow() override;
  void ViewWillHide() override;

 private:
  std::shared_ptr<const CollectionGameEventPopupData> _viewData;
  MetaPopupSchedulerSystem& _metaPopupSchedulerSystem;
  CoreMetaController& _coreMetaController;
  puzzle::CoreInput& _coreInput;
};

}  // namespace tessary
