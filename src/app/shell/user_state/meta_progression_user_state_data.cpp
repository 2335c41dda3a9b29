/*
 * Binds the fields of the progression document and the records nested in it to their stored keys:
 * the document holds at most one league, and the league holds its bots. The keys are the stored
 * format, so a renamed key no longer finds values saved under the old one.
 */
#include "app/shell/user_state/meta_progression_user_state_data.h"

namespace tessary {

void LeaderboardBotPersistedData::Describe(Fields& f) { f("Id", Id)("GamesTotal", GamesTotal); }

void VipLeagueData::Describe(Fields& f) {
  f("StartTimeMillis", StartTimeMillis)("EndTimeMillis", EndTimeMillis);
  f("BotDataList", BotDataList)("LastBotUpdateMillis", LastBotUpdateMillis);
  f("NumLeaguePointsEarned", NumLeaguePointsEarned)("HasClaimedRewards", HasClaimedRewards);
  f("CurrentPosition", CurrentPosition);
}

void MetaProgressionUserStateData::Describe(Fields& f) {
  // Goes through BinaryDateTime, unlike lastTimePlayed below, so the two dates are not stored
  // alike.
  f.With<BinaryDateTime>("refillTime", RefillTime);
  f("currentDestination", CurrentDestination)("currentLocation", CurrentLocation);
  f("currentTask", CurrentTask)("tasksCompleted", TasksCompleted);
  f("locationsCompleted", LocationsCompleted)("destinationsCompleted", DestinationsCompleted);
  f("haveLikedOnFaceBook", HaveLikedOnFaceBook);
  f("haveReceivedFacebookReward", HaveReceivedFacebookReward);
  f("currentVipLeague", CurrentVipLeague)("lastTimePlayed", LastTimePlayed);
  f("level", Level)("seenLevel", SeenLevel);
  f("experience", Experience)("seenExperience", SeenExperience);
  // Adds the Version by which login picks the newer copy.
  UserStateDataVersioned::Describe(f);
}

}  // namespace tessary
