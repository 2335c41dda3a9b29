// Asks for a rating after a won game, until the player has taken it up.
#pragma once

#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary {

// Decides when the rating popup may come up and records what the player did with it. Pressing the
// button clears this popup's display flag in the user state, while a dismissal only backs off.
class IRateUsController {
 public:
  virtual ~IRateUsController() = default;
  virtual void ShowPopup() = 0;
};

class RateUsPopupScheduler final : public TessaryLegacyUIPopupScheduler {
 public:
  RateUsPopupScheduler(ScheduledPopup data, IRateUsController& rateUsController,
                       PopupSchedulerUserStateModel& userState,
                       const IReadOnlyCoreProgressionUserStateModel& progression,
                       const PopupSchedulerApplicationSetting& setting,
                       const puzzle::CoreOutput& coreOutput)
      : TessaryLegacyUIPopupScheduler({}, std::move(data), userState, progression, setting),
        _rateUsController(rateUsController),
        _coreOutput(coreOutput) {}

  void ShowPopup() override { _rateUsController.ShowPopup(); }
  void OnCTA() override { _userState.SetShouldDisplay(_data.Id, false); }
  // The back-off has run by the time the empty task is returned, so there is nothing to wait for.
  Task<> OnDismissal() override {
    BackOff();
    return {};
  }

 private:
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  // Asked afresh each time, so the answer follows the core output's present result.
  bool ShouldShowPopup() override { return _coreOutput.DidWin(); }

  // Held by reference: the controller and the core output must outlive this scheduler.
  IRateUsController& _rateUsController;
  const puzzle::CoreOutput& _coreOutput;
};

}  // namespace tessary
