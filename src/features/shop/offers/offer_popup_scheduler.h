// When one offer's popup comes up by itself: as the popup rules say, while the offer has items
// left. It asks for the model to be filled right before the popup opens.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "features/shop/offers/offer_config.h"

namespace tessary::shop {

class OfferSystem;

class OfferPopupScheduler final : public TessaryPopupScheduler {
 public:
  OfferPopupScheduler(quenby::ScheduledPopupData popupData, const OfferScheduledPopup& data,
                      OfferSystem& offerSystem, PopupSchedulerUserStateModel& userState,
                      const IReadOnlyCoreProgressionUserStateModel& progression,
                      const PopupSchedulerApplicationSetting& applicationSetting);

  const std::string& CampaignKey() const { return _campaignKey; }

  void OnCTA() override;
  Task<> OnDismissal() override;

  // With the campaign key, as the popup is about to show.
  Event<std::string> OnShouldShowPopup;

 private:
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  bool ShouldShowPopup() override;

  OfferSystem& _offerSystem;
  std::string _campaignKey;
};

}  // namespace tessary::shop
