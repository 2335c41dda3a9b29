// The remote setting of the friends arcade: who may play, how many of the nine slots pay at least,
// the reward ladder, and from which hour of the day a new day of play begins.
#pragma once

#include <string>
#include <vector>

#include "app/shell/records/scheduled_popup.h"
#include "app/shell/settings/application_setting.h"

namespace tessary::social {

struct FriendArcadeConfigData {
  bool Enabled = false;
  // In won games.
  int LevelRequirement = 0;
  int MinimumFriends = 0;
  int MinimumRewardSlots = 0;
  std::string RewardCurrency;
  // The payout by step, from step 0.
  std::vector<int> RewardIncreaseLadder;
  // Hours after local midnight.
  float TimeFrameStartHour = 0;
  ScheduledPopup ScheduledPopupData;

  void Describe(Fields& f) {
    f("Enabled", Enabled)("LevelRequirement", LevelRequirement)("MinimumFriends", MinimumFriends);
    f("MinimumRewardSlots", MinimumRewardSlots)("RewardCurrency", RewardCurrency);
    f("RewardIncreaseLadder", RewardIncreaseLadder)("TimeFrameStartHour", TimeFrameStartHour);
    f("ScheduledPopupData", ScheduledPopupData);
  }
};

class FriendArcadeConfig final : public ApplicationSetting<FriendArcadeConfigData> {
 public:
  explicit FriendArcadeConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "FriendArcade") {}
};

}  // namespace tessary::social
