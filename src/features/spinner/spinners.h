// The game's two reward wheels through the one popup: the free wheel behind the puzzle's button,
// and the bonus wheel that may take an interstitial's place after the player's turn.
#pragma once

#include "puzzle/view/scope/puzzle_ads.h"
#include "puzzle/view/spinner/core_spinner_controller.h"

namespace tessary {
class EndTurnApplicationSetting;
namespace ads {
class IAdsApi;
}
}  // namespace tessary

namespace tessary::spinner {

class SpinnerPopupController;

class CoreSpinner final : public puzzle::ICoreSpinner, public Owner {
 public:
  CoreSpinner(SpinnerPopupController& popup, ads::IAdsApi& ads) : _popup(popup), _ads(ads) {}

  DateTime GetRewardedVideoCooldown(const RewardedVideoSetting& video) const override;
  Task<> ShowSpinnerPopup(SpinnerPopupData data) override;

 private:
  SpinnerPopupController& _popup;
  ads::IAdsApi& _ads;
};

class EndTurnSpinner final : public puzzle::IEndTurnSpinner, public Owner {
 public:
  EndTurnSpinner(SpinnerPopupController& popup, ads::IAdsApi& ads,
                 EndTurnApplicationSetting& setting)
      : _popup(popup), _ads(ads), _setting(setting) {}

  bool ShouldShowSpinnerPopup(int round) override;
  Task<> ShowSpinnerFlow() override;

 private:
  SpinnerPopupController& _popup;
  ads::IAdsApi& _ads;
  EndTurnApplicationSetting& _setting;
};

}  // namespace tessary::spinner
