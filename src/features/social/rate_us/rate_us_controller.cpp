/*
 * Waits for a rate-us setting with a popup id, then builds one RateUsPopupScheduler from it and
 * registers that with the popup scheduler system. The scheduler receives this controller as its
 * IRateUsController, and ShowPopup passes the request on to the popup controller's flow.
 */
#include "features/social/rate_us/rate_us_controller.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "features/social/rate_us/rate_us_popup_controller.h"

namespace tessary::social {

RateUsController::RateUsController(
    RateUsPopupController& rateUsPopupController,
    CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
    RateUsPopupConfig& rateUsPopupConfig, MetaPopupSchedulerSystem& metaPopupSchedulerService,
    PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
    const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
    const puzzle::CoreOutput& coreOutput)
    : _rateUsPopupController(rateUsPopupController),
      _rateUsPopupConfig(rateUsPopupConfig),
      _coreMetaProgressionUserStateModel(coreMetaProgressionUserStateModel),
      _popupSchedulerApplicationSetting(popupSchedulerApplicationSetting),
      _metaPopupSchedulerService(metaPopupSchedulerService),
      _popupSchedulerUserStateModel(popupSchedulerUserStateModel),
      _coreOutput(coreOutput) {
  // Subscribing comes before the direct call below: settings that are already there are used at
  // once, and later ones arrive through the event.
  _rateUsPopupConfig.OnSettingsUpdated.Subscribe(
      *this, [this](const RateUsPopupConfigData& data) { SetupPopupScheduler(data); });
  SetupPopupScheduler();
}

void RateUsController::SetupPopupScheduler(const RateUsPopupConfigData&) {
  // An existing scheduler is kept, so repeated updates cannot register a second one.
  if (_scheduler || !_rateUsPopupConfig.HasSettings()) return;
  const ScheduledPopup& popup = _rateUsPopupConfig.Settings().ScheduledPopupData;
  // An empty id leaves the subscription in place, and the next update tries again.
  if (popup.Id.empty()) return;
  _rateUsPopupConfig.OnSettingsUpdated.Unsubscribe(*this);
  // Owned by this controller, while the scheduler system is handed a reference to it.
  _scheduler = MakeOwned<RateUsPopupScheduler>(popup, *this, _popupSchedulerUserStateModel,
                                               _coreMetaProgressionUserStateModel,
                                               _popupSchedulerApplicationSetting, _coreOutput);
  _metaPopupSchedulerService.Register(*_scheduler);
}

void RateUsController::ShowPopup() { _rateUsPopupController.AddToFlow().Forget(); }

}  // namespace tessary::social
