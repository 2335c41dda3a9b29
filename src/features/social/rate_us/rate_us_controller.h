// Puts the rate-us popup on the popup scheduler's list as soon as the remote setting names it,
// and opens it when the scheduler says it is due.
#pragma once

#include "app/game/rate_us/rate_us_popup_scheduler.h"
#include "features/social/rate_us/rate_us_popup_config.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class MetaPopupSchedulerSystem;
}  // namespace tessary

namespace tessary::social {

class RateUsPopupController;

class RateUsController final : public IRateUsController, public Owner {
 public:
  RateUsController(RateUsPopupController& rateUsPopupController,
                   CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
                   RateUsPopupConfig& rateUsPopupConfig,
                   MetaPopupSchedulerSystem& metaPopupSchedulerService,
                   PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
                   const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
                   const puzzle::CoreOutput& coreOutput);

  // Registers the popup once its id is known; the setting's current value is read.
  void SetupPopupScheduler(const RateUsPopupConfigData& ignored = {});
  void ShowPopup() override;
  void Dispose() { _rateUsPopupConfig.OnSettingsUpdated.Unsubscribe(*this); }

  bool IsRegistered() const { return static_cast<bool>(_scheduler); }

 private:
  RateUsPopupController& _rateUsPopupController;
  RateUsPopupConfig& _rateUsPopupConfig;
  CoreMetaProgressionUserStateModel& _coreMetaProgressionUserStateModel;
  const PopupSchedulerApplicationSetting& _popupSchedulerApplicationSetting;
  MetaPopupSchedulerSystem& _metaPopupSchedulerService;
  PopupSchedulerUserStateModel& _popupSchedulerUserStateModel;
  const puzzle::CoreOutput& _coreOutput;
  Owned<RateUsPopupScheduler> _scheduler;
};

}  // namespace tessary::social
