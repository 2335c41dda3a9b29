/*
 * Joins the tiers from the settings with the referral count from the user state, and decides from
 * the settings and the won levels whether the invites are on.
 */
#include "features/social/invites/rewarded_invites_system.h"

#include "app/shell/settings/meta_settings.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"

namespace tessary::social {

RewardedInvitesSystem::RewardedInvitesSystem(
    RewardedInvitesApplicationSetting& rewardedInvitesApplicationSetting,
    ShareTheGameUserStateModel& shareTheGameUserStateModel,
    MetaPopupSchedulerSystem& metaPopupSchedulerSystem,
    CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel)
    : _rewardedInvitesApplicationSetting(rewardedInvitesApplicationSetting),
      _shareTheGameUserStateModel(shareTheGameUserStateModel),
      _metaPopupSchedulerSystem(metaPopupSchedulerSystem),
      _coreMetaProgressionUserStateModel(coreMetaProgressionUserStateModel) {}

// Builds a new copy on each call. The tiers must stay in the settings' order, because the service
// tells tiers of one threshold apart by their place in it.
RewardedInvitesData RewardedInvitesSystem::GetRewardedInvitesData() const {
  RewardedInvitesData data;
  for (const auto& tier : _rewardedInvitesApplicationSetting.Settings().Tiers) {
    data.Tiers.push_back({.NumFriendsThreshold = tier.NumFriendsThreshold,
                          .Reward = tier.Reward,
                          .IsSecretReward = tier.IsSecretReward});
  }
  data.NumFriendsInvited = _shareTheGameUserStateModel.ReferralCount();
  return data;
}

// The requirement is inclusive: with a LevelRequirement of 10, the tenth won level turns the
// invites on.
bool RewardedInvitesSystem::IsEnabled() const {
  const auto& settings = _rewardedInvitesApplicationSetting.Settings();
  return settings.Enabled &&
         _coreMetaProgressionUserStateModel.WonLevels() >= settings.LevelRequirement;
}

}  // namespace tessary::social
