// Rewards for friends who joined through the player's link: tiers by the number of invited
// friends, each paid once.
#pragma once

#include <vector>

#include "foundation/resources/key_amount_pair.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class MetaPopupSchedulerSystem;
class RewardedInvitesApplicationSetting;
class ShareTheGameUserStateModel;
}  // namespace tessary

namespace tessary::social {

struct RewardedInvitesTierData {
  // Inclusive: a tier at 3 falls due with the third invited friend.
  int NumFriendsThreshold = 0;
  KeyAmountPair Reward;
  bool IsSecretReward = false;
};

// A snapshot held by value, so later changes to the settings or the referral count do not show in
// it.
struct RewardedInvitesData {
  std::vector<RewardedInvitesTierData> Tiers;
  int NumFriendsInvited = 0;
};

// Keeps references to what it is given, so those objects must outlive it.
class RewardedInvitesSystem final {
 public:
  RewardedInvitesSystem(RewardedInvitesApplicationSetting& rewardedInvitesApplicationSetting,
                        ShareTheGameUserStateModel& shareTheGameUserStateModel,
                        MetaPopupSchedulerSystem& metaPopupSchedulerSystem,
                        CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel);

  // Returns the tiers even while the invites are off; a caller that cares must ask IsEnabled
  // itself.
  RewardedInvitesData GetRewardedInvitesData() const;
  bool IsEnabled() const;

 private:
  RewardedInvitesApplicationSetting& _rewardedInvitesApplicationSetting;
  ShareTheGameUserStateModel& _shareTheGameUserStateModel;
  MetaPopupSchedulerSystem& _metaPopupSchedulerSystem;
  CoreMetaProgressionUserStateModel& _coreMetaProgressionUserStateModel;
};

}  // namespace tessary::social
