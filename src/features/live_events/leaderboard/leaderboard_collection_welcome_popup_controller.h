// The collection leaderboard's welcome popup: the event, its countdown, and a Play button that
// starts a game at once.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

class CoreMetaController;
class MetaPopupSchedulerSystem;

class LeaderboardCollectionWelcomePopupController final : public CompetitionPopupController {
 public:
  LeaderboardCollectionWelcomePopupController(MetaPopupSchedulerSystem& metaPopupSchedulerSystem,
                                              UIFlowController& flowController,
                                              device::AudioCenterController& audioCenterController,
                                              CoreMetaController& coreMetaController);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override { return "LeaderboardCollectionWelcomePopup"; }
  // True when the player pressed Play.
  std::any ViewResult() const override { return _playPressed; }

 protected:
  void ViewWillShow() override;
  void ViewWillHide() override;

 private:
  MetaPopupSchedulerSystem& _metaPopupSchedulerSystem;
  CoreMetaController& _coreMetaController;
};

}  // namespace tessary
