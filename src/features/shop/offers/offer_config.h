// How an offer of the shop presents itself: its texts, pictures and badge, and when its popup comes
// up. Read from the configuration text that the server gives each offer.
#pragma once

#include <string>

#include "app/shell/records/scheduled_popup.h"

namespace tessary::shop {

// The popup of one offer. Its id is the offer's campaign name, so that every version of a campaign
// shares what the player answered.
struct OfferScheduledPopup : ScheduledPopup {
  std::string CampaignKey;

  void Describe(Fields& f) {
    ScheduledPopup::Describe(f);
    f("CampaignKey", CampaignKey);
  }
};

struct OfferConfig {
  // Shown over the rewards after a purchase, as it stands.
  std::string TitleTextKey;
  std::string TitleTextTranslationKey;
  // The home-screen badge's template; none without.
  std::string BadgeKey;
  std::string BackgroundImageKey;
  // Every "{0}" becomes OfferValueAmount.
  std::string OfferValueTextKey;
  int OfferValueAmount = 0;
  OfferScheduledPopup ScheduledPopupData;

  std::string OfferValue() const;

  void Describe(Fields& f) {
    f("TitleTextKey", TitleTextKey)("TitleTextTranslationKey", TitleTextTranslationKey);
    f("BadgeKey", BadgeKey)("BackgroundImageKey", BackgroundImageKey);
    f("OfferValueTextKey", OfferValueTextKey)("OfferValueAmount", OfferValueAmount);
    f("ScheduledPopupData", ScheduledPopupData);
  }
};

}  // namespace tessary::shop
