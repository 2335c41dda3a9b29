/*
 * Holds the counting rules for levels and streaks, the fallback for documents without progression
 * tracks, and the keys the data is stored under. StartLevel and CompletedLevel are the two halves
 * of a played level: the first moves the track and counts the start, the second counts the result.
 * Neither touches the game id or the round, which the model sets.
 */
#include "app/shell/user_state/core_meta_progression_user_state_data.h"

#include <algorithm>

namespace tessary {

void EndTurnSpinnerUserStateData::Describe(Fields& f) {
  f("NextEndTurnSpinnerSkips", NextEndTurnSpinnerSkips);
  f("NextEndTurnSpinnerDateTimeString", NextEndTurnSpinnerDateTimeString, kNullIfEmpty);
  f("ResetEndTurnSpinnerSkipsDateTimeString", ResetEndTurnSpinnerSkipsDateTimeString, kNullIfEmpty);
  // Computed from the text fields above, so these two hold no state of their own.
  f.Property("NextEndTurnSpinnerDateTime", [this] { return NextEndTurnSpinnerDateTime(); });
  f.Property("ResetEndTurnSpinnerSkipsDateTime",
             [this] { return ResetEndTurnSpinnerSkipsDateTime(); });
}

void TimedItemData::Describe(Fields& f) {
  f("Id", Id)("EndTimeMillis", EndTimeMillis)("OnlyRemoveExplicitly", OnlyRemoveExplicitly);
}

// Without stored tracks, a level index of 7 gives a default track at 7, while index 0 gives tracks
// with nothing set. The document is not changed.
ProgressionTracks CoreMetaProgressionUserStateData::GetProgressionTracks() const {
  if (ProgressionTracks) return *ProgressionTracks;
  tessary::ProgressionTracks tracks;
  if (LevelIndex > 0) tracks.SetDefaultTrackProgression(LevelIndex);
  return tracks;
}

// The fallback is computed before emplace fills the member, so it still sees the tracks as absent.
// From then on the stored tracks count and the level index is no longer consulted.
ProgressionTracks& CoreMetaProgressionUserStateData::EditProgressionTracks() {
  return ProgressionTracks ? *ProgressionTracks : ProgressionTracks.emplace(GetProgressionTracks());
}

void CoreMetaProgressionUserStateData::StartLevel(std::string_view trackId) {
  // The first start on a track only creates it.
  tessary::ProgressionTracks& tracks = EditProgressionTracks();
  // HasProgression is evaluated before the increase takes effect: the first start adds 0, the
  // second adds 1.
  tracks.IncreaseProgression(trackId, tracks.HasProgression(trackId) ? 1 : 0);
  ++StartedLevels;
}

void CoreMetaProgressionUserStateData::CompletedLevel(bool didWin, bool repeatLevelAfterLoss) {
  ++PlayedLevels;
  if (didWin) ++WonLevels;
  // Only a loss that is to be repeated keeps the player on the same level.
  if (didWin || !repeatLevelAfterLoss) ++LevelIndex;
  // A change of sign starts afresh: a loss after 3 wins gives -1, and a win after 2 losses gives
  // 1.
  Streak = didWin ? std::max(Streak, 0) + 1 : std::min(Streak, 0) - 1;
}

void CoreMetaProgressionUserStateData::Describe(Fields& f) {
  f("levelIndex", LevelIndex)("playedLevels", PlayedLevels)("startedLevels", StartedLevels);
  f("wonLevels", WonLevels)("streak", Streak)("roundStreak", RoundStreak);
  f("payedLevelIndex", PayedLevelIndex)("chosenBettingTier", ChosenBettingTier);
  f("chosenBettingMultiplier", ChosenBettingMultiplier)("isKeyringActive", IsKeyringActive);
  f("timesAddedChallengeWhenBotGoesOffline", TimesAddedChallengeWhenBotGoesOffline);
  f("completedCoreOnboardingLevelIndex", CompletedCoreOnboardingLevelIndex);
  f("completedMetaOnboardingLevelIndex", CompletedMetaOnboardingLevelIndex);
  f("hasCompletedReportCoreOnboarding", HasCompletedReportCoreOnboarding);
  f("endTurnSpinnerData", EndTurnSpinnerData)("freeRestoresUsed", FreeRestoresUsed);
  f("tutorialSeenCount", TutorialSeenCount)("gameId", GameId)("round", Round);
  f("_activatedBoosters", ActivatedBoosters, kNullIfEmpty)("_timedItems", TimedItems, kNullIfEmpty);
  f("_progressionTracks", ProgressionTracks);
  f("lastViewedRvDropdownDateTime", LastViewedRvDropdownDateTime);
  UserStateDataVersioned::Describe(f);
}

}  // namespace tessary
