/*
 * Ties each field of the meta layer, free gift and invite settings to its name in the setting's
 * data. The quoted names are a contract with that data, so a field can be renamed here only if its
 * quoted name stays as it is.
 */
#include "app/shell/settings/meta_settings.h"

namespace tessary {

void MetaSettingData::Describe(Fields& f) {
  f("MetaUnlockLevel", MetaUnlockLevel)("ShowMetaUnlockProgressBar", ShowMetaUnlockProgressBar);
  f("UseSimpleMeta", UseSimpleMeta)("SimpleMetaProgressionSteps", SimpleMetaProgressionSteps);
  f("FontIndex", FontIndex)("MetaScene", MetaScene);
}

void FreeCurrencySettingData::Describe(Fields& f) {
  f("FreeProduct", FreeProduct)("RefreshInMinutes", RefreshInMinutes);
  f("Notifications", Notifications)("NotificationKeys", NotificationKeys);
}

void RewardedInvitesSettingData::TierData::Describe(Fields& f) {
  f("NumFriendsThreshold", NumFriendsThreshold)("Reward", Reward);
  f("IsSecretReward", IsSecretReward);
}

// Tiers holds structs, so the names inside each tier come from TierData::Describe.
void RewardedInvitesSettingData::Describe(Fields& f) {
  f("Enabled", Enabled)("LevelRequirement", LevelRequirement)("Tiers", Tiers);
  f("ScheduledPopupData", ScheduledPopupData);
}

}  // namespace tessary
