/*
 * Ties the settings' members to the names under which Fields handles them. Nested structures bring
 * their own Describe, so AsyncGamesData names just the members that hold them. Each name is
 * written out by hand: renaming a member leaves it alone, and a new member has to be added here to
 * take part.
 */
#include "app/meta/async_games/async_games_config.h"

namespace tessary {

void CharacterAnimationData::FrequencyByWonLevels::Describe(Fields& f) {
  f("ShowFromWonLevels", ShowFromWonLevels)("Frequency", Frequency);
}

void CharacterAnimationData::Describe(Fields& f) {
  f("Enabled", Enabled)("ShowAnimationUntilWonLevels", ShowAnimationUntilWonLevels);
  f("ShowUntilPlayableGamesCount", ShowUntilPlayableGamesCount);
  f("ShowBasedOnFrequency", ShowBasedOnFrequency)("Messages", Messages);
  f("MessageKeys", MessageKeys);
}

void AsyncGamesData::Describe(Fields& f) {
  f("Enabled", Enabled)("SearchSecondsMin", SearchSecondsMin);
  f("SearchSecondsMax", SearchSecondsMax)("MaxBotsOnLunch", MaxBotsOnLunch);
  f("TimesToAddChallengeWhenBotGoesOffline", TimesToAddChallengeWhenBotGoesOffline);
  f("CharacterAnimationOfflineData", CharacterAnimationOfflineData);
  f("CharacterAnimationThinkingData", CharacterAnimationThinkingData);
  f("ChallengedNotifications", ChallengedNotifications);
  f("ChallengedNotificationKeys", ChallengedNotificationKeys);
  f("RematchNotifications", RematchNotifications);
  f("RematchNotificationKeys", RematchNotificationKeys);
  // DrawYourTurnText draws an index among the keys and falls back to the text at the same index,
  // so the two lists should run in the same order.
  f("YourTurnNotifications", YourTurnNotifications);
  f("YourTurnNotificationKeys", YourTurnNotificationKeys);
  // The bounds of each entry go by x and y, not Min and Max.
  f("ChallengeIntervals", ChallengeIntervals)("RematchIntervals", RematchIntervals);
  f("MaxPlayableGamesForInviteScheduling", MaxPlayableGamesForInviteScheduling);
  f("ShouldExpireChallenges", ShouldExpireChallenges);
  // The defaults of 1440 and 4320 minutes make one day for challenges and three days for games.
  f("ChallengeExpiryMinutes", ChallengeExpiryMinutes)("ShouldExpireGames", ShouldExpireGames);
  f("GameExpiryMinutes", GameExpiryMinutes);
  f("ShowBotAsOnlineIfWillPlayWithinSeconds", ShowBotAsOnlineIfWillPlayWithinSeconds);
  f("ForcedTrainerBotGames", ForcedTrainerBotGames);
  f("NewGameCellMaxNumActionableGames", NewGameCellMaxNumActionableGames);
  f("ShowResignButtonForActiveGames", ShowResignButtonForActiveGames);
  f("ShowAsyncGamesInMetaScrollView", ShowAsyncGamesInMetaScrollView);
  f("DisplayedAsyncGamesPerHeaderMobile", DisplayedAsyncGamesPerHeaderMobile);
  f("DisplayedAsyncGamesPerHeaderTablet", DisplayedAsyncGamesPerHeaderTablet);
}

}  // namespace tessary
