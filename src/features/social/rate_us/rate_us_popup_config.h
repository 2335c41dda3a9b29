// The remote setting of the rate-us popup: its schedule, and from how many stars a rating goes on
// to the store's review.
#pragma once

#include "app/shell/records/scheduled_popup.h"
#include "app/shell/settings/application_setting.h"

namespace tessary::social {

struct RateUsPopupConfigData {
  ScheduledPopup ScheduledPopupData;
  int MinimumStarsToShowNativeRating = 0;

  void Describe(Fields& f) {
    f("ScheduledPopupData", ScheduledPopupData);
    f("MinimumStarsToShowNativeRating", MinimumStarsToShowNativeRating);
  }
};

class RateUsPopupConfig final : public ApplicationSetting<RateUsPopupConfigData> {
 public:
  explicit RateUsPopupConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "RateUsPopupConfig") {}
};

}  // namespace tessary::social
