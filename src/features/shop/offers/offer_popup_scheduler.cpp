/*
 * Ties the general popup rules to the stock of one offer. The campaign key asks the offer system
 * what is left, both before showing and after the player has acted, while the popup's own id keeps
 * the player's answer.
 */
#include "features/shop/offers/offer_popup_scheduler.h"

#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/shop/offers/offer_system.h"

namespace tessary::shop {

OfferPopupScheduler::OfferPopupScheduler(quenby::ScheduledPopupData popupData,
                                         const OfferScheduledPopup& data, OfferSystem& offerSystem,
                                         PopupSchedulerUserStateModel& userState,
                                         const IReadOnlyCoreProgressionUserStateModel& progression,
                                         const PopupSchedulerApplicationSetting& applicationSetting)
    : TessaryPopupScheduler(std::move(popupData), data, userState, progression, applicationSetting),
      _offerSystem(offerSystem),
      _campaignKey(data.CampaignKey) {}

bool OfferPopupScheduler::ShouldShowPopup() {
  if (!_offerSystem.HasAvailableItems(_campaignKey)) return false;
  // Raised after the stock check, so that no model is filled for a sold-out offer, and before
  // returning, so that it is filled when the popup opens.
  OnShouldShowPopup.Raise(_campaignKey);
  return true;
}

// Bought out, the popup has nothing more to offer.
void OfferPopupScheduler::OnCTA() {
  _userState.SetShouldDisplay(_data.Id, _offerSystem.HasAvailableItems(_campaignKey));
}

Task<> OfferPopupScheduler::OnDismissal() {
  // Backing off finishes at once, which leaves the returned task nothing to wait for.
  BackOff();
  return {};
}

}  // namespace tessary::shop
