/*
 * Ties the members of the account document to the keys they are stored under. The root document
 * names its nested structs, each of which lists its own members, and finishes with the fields of
 * its versioned base. The keys are literals of their own, so a member can be renamed freely, while
 * a changed key no longer matches documents already stored.
 */
#include "app/shell/user_state/application_user_state_data.h"

namespace tessary {

void ApplicationData::Describe(Fields& f) {
  f("registrationDate", RegistrationDate)("lastActiveDate", LastActiveDate);
  f("adFreeUntilDateTime", AdFreeUntilDateTime);
}

void ApplicationSettingsData::Describe(Fields& f) {
  f("sfxEnabled", SfxEnabled)("musicEnabled", MusicEnabled);
  f("hapticFeedbackEnabled", HapticFeedbackEnabled)("autoRematchEnabled", AutoRematchEnabled);
}

void SerializableCoinDropSlotModel::Describe(Fields& f) {
  f("SlotType", SlotType)("SlotIndex", SlotIndex)("SlotText", SlotText)("FriendId", FriendId);
}

void FriendArcadeData::Describe(Fields& f) {
  f("slotModels", SlotModels, kNullIfEmpty)("currentRewardLadderIndex", CurrentRewardLadderIndex);
  f("arcadePlayedDateTime", ArcadePlayedDateTime, kNullIfEmpty);
  f("rewardClaimedDateTime", RewardClaimedDateTime, kNullIfEmpty);
  f("welcomePopupShown", WelcomePopupShown);
}

void RateUsData::Describe(Fields& f) {
  f("hasRated", HasRated)("timesOpened", TimesOpened);
  // Goes through BinaryDateTime because this member is a DateTime, while the other dates here are
  // strings.
  f.With<BinaryDateTime>("lastTimeOpened", LastTimeOpened);
}

void ApplicationUserStateData::Describe(Fields& f) {
  f("applicationData", ApplicationData)("applicationSettingsData", ApplicationSettingsData);
  f("friendArcadeData", FriendArcadeData)("rateUsData", RateUsData);
  f("activeQuestsData", ActiveQuestsData);
  f("questProgressionRewardData", QuestProgressionRewardData);
  f("fwtActivity", FirstWeekTasksActivity);
  UserStateDataVersioned::Describe(f);
}

}  // namespace tessary
