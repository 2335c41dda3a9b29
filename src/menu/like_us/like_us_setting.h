// Where the game's community page is, and what a visit to it earns.
#pragma once

#include "app/shell/records/scheduled_popup.h"
#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary::menu {

struct LikeUsSettingData {
  bool EnableFeature = false;
  // In won games.
  int LevelsPlayedBeforeShowing = 0;
  std::string FacebookPageURL;
  // For phones, which try the network's own app first.
  std::string FacebookAppURL;
  std::vector<KeyAmountPair> Rewards;
  ScheduledPopup ScheduledPopupData;

  void Describe(Fields& f) {
    f("EnableFeature", EnableFeature)("LevelsPlayedBeforeShowing", LevelsPlayedBeforeShowing);
    f("FacebookPageURL", FacebookPageURL)("FacebookAppURL", FacebookAppURL);
    f("Rewards", Rewards)("ScheduledPopupData", ScheduledPopupData);
  }
};

class LikeUsOnFacebookSetting final : public ApplicationSetting<LikeUsSettingData> {
 public:
  explicit LikeUsOnFacebookSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "LikeUsOnFacebookConfig") {}
};

}  // namespace tessary::menu
