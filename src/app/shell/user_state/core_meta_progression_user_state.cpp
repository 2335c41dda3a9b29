/*
 * Changes the stored record of the player's games: levels and streaks, the running game,
 * progression tracks, bets, boosters, timed items and the end-turn spinner. Nearly every change is
 * a lambda given to Store, which edits the document in place, and events are raised only
 * afterwards, so that listeners read the new values. A game runs from LevelStarted, which gives it
 * an id and round 1, through LevelCompleted, which does the counting, to ClearCurrentGame. Track
 * changes share StoreTracks.
 */
#include "app/shell/user_state/core_meta_progression_user_state.h"

#include <algorithm>

#include "app/shell/time/time_utility.h"
#include "foundation/logging/report_error.h"
#include "platform/core/random/guid.h"

namespace tessary {
namespace {

// Erases one entry at most: later duplicates stay, and a missing item leaves the list as it was.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
  if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

}  // namespace

using Model = CoreMetaProgressionUserStateModel;

// The document is replaced before the event, so listeners already read the server's values.
void Model::Adopt(CoreMetaProgressionUserStateData serverData) {
  Set(std::move(serverData));
  OnUpdateFromServerData.Raise();
}

// The track, the id and the round change in one Store, so no stored document has a new game id
// with an old round.
void Model::LevelStarted(const LevelInput& levelInput) {
  Store([&](auto& data) {
    data.StartLevel(levelInput.ProgressionTypeId);
    data.GameId = Guid::NewGuid().ToString();
    data.Round = 1;
  });
}

// The level event is raised after a loss too, even when the level is to be repeated and the index
// has not moved. Listeners must therefore cope with an unchanged value.
void Model::LevelCompleted(const GameResultData& result, bool repeatLevelAfterLoss) {
  Store([&](auto& data) { data.CompletedLevel(result.DidWin(), repeatLevelAfterLoss); });
  OnLevelIndexChanged.Raise(LevelIndex());
  if (result.DidWin()) OnWonLevelsChanged.Raise(WonLevels());
}

void Model::SetLevelIndex(int levelIndex) {
  Store([&](auto& data) { data.LevelIndex = levelIndex; });
  OnLevelIndexChanged.Raise(levelIndex);
}

void Model::SetWonLevels(int wonLevels) {
  Store([&](auto& data) { data.WonLevels = wonLevels; });
  OnWonLevelsChanged.Raise(wonLevels);
}

// Replaces the whole document with defaults, so boosters, timed items, tracks and spinner data go
// as well, not just the level counters.
void Model::ResetProgress() {
  Set({});
  OnLevelIndexChanged.Raise(0);
}

void Model::SetCurrentRound(int round) {
  Store([&](auto& data) { data.Round = round; });
}

// Leaves an empty id and round -1, which differ from the absent id and round 0 of a player who has
// not started a game.
void Model::ClearCurrentGame() {
  Store([](auto& data) {
    data.GameId = "";
    data.Round = -1;
  });
}

void Model::IncreaseRoundStreak() {
  Store([](auto& data) { ++data.RoundStreak; });
}

void Model::ResetRoundStreak() {
  Store([](auto& data) { data.RoundStreak = 0; });
}

void Model::UsedFreeRestoreStreak() {
  Store([](auto& data) { ++data.FreeRestoresUsed; });
}

// Editing creates the tracks from the level index when there are none yet. The event carries
// LevelIndex, which the track change itself does not alter.
void Model::StoreTracks(const std::function<void(tessary::ProgressionTracks&)>& change) {
  Store([&](auto& data) { change(data.EditProgressionTracks()); });
  OnLevelIndexChanged.Raise(LevelIndex());
}

// A negative progression is stored as 0.
void Model::SetDefaultTrackProgression(int progression) {
  StoreTracks([&](auto& tracks) { tracks.SetDefaultTrackProgression(std::max(progression, 0)); });
}

void Model::IncreaseProgressionTrack(std::string_view trackId) {
  StoreTracks([&](auto& tracks) { tracks.IncreaseProgression(trackId, 1); });
}

// The ids go over in a single call, as separate calls would not share one random distance. The
// default track is added even when the list of buckets is empty.
void Model::SetRandomProgressionForDefaultBuckets(const std::vector<BoardBucketMetaData>& buckets) {
  std::vector<std::string> ids;
  for (const BoardBucketMetaData& bucket : buckets) ids.push_back(bucket.ToString());
  ids.emplace_back(tessary::ProgressionTracks::kDefaultTrack);
  StoreTracks([&](auto& tracks) { tracks.SetRandomProgression(ids); });
}

// Remembers the index rather than a flag, so payment lapses by itself: paid at level 4, the player
// has not paid once LevelIndex is 5.
void Model::SetCurrentLevelAsPayed() {
  Store([](auto& data) { data.PayedLevelIndex = data.LevelIndex; });
}

void Model::SetChosenBettingTier(int tier) {
  Store([&](auto& data) { data.ChosenBettingTier = tier; });
}

void Model::SetChosenBettingMultiplier(int multiplier) {
  Store([&](auto& data) { data.ChosenBettingMultiplier = multiplier; });
}

// An id is held once at most. A second attempt is reported and leaves the list unchanged.
void Model::AddActivatedBooster(const std::string& id) {
  Store([&](auto& data) {
    if (std::ranges::count(data.ActivatedBoosters, id) == 0) {
      data.ActivatedBoosters.push_back(id);
    } else {
      ReportError("Booster " + id + " already added to _activatedBoosters. Not being added again.");
    }
  });
}

void Model::RemoveActivatedBooster(const std::string& id) {
  Store([&](auto& data) { RemoveFirst(data.ActivatedBoosters, id); });
}

void Model::AddTimedItem(const TimedItemData& item) {
  Store([&](auto& data) { data.TimedItems.push_back(item); });
}

// Items are compared by all their fields, so one whose end time was extended after it was copied
// is not found.
void Model::RemoveTimedItem(const TimedItemData& item) {
  Store([&](auto& data) { RemoveFirst(data.TimedItems, item); });
}

// Also keeps the index, so the mark stops matching when the player moves to another level.
void Model::CoreOnboardingCompletedForCurrentLevel() {
  Store([](auto& data) { data.CompletedCoreOnboardingLevelIndex = data.LevelIndex; });
}

void Model::SetReportCoreOnboardingCompleted() {
  Store([](auto& data) { data.HasCompletedReportCoreOnboarding = true; });
}

void Model::IncreaseTutorialSeenCount() {
  Store([](auto& data) { ++data.TutorialSeenCount; });
}

// Kept as text, which EndTurnSpinnerData parses again when the date is read.
void Model::SetNextEndTurnSpinnerDateTime(DateTime time) {
  Store([&](auto& data) {
    data.EndTurnSpinnerData.NextEndTurnSpinnerDateTimeString = time.ToString();
  });
}

void Model::SetNextEndTurnSpinnerSkips(int skips) {
  Store([&](auto& data) { data.EndTurnSpinnerData.NextEndTurnSpinnerSkips = skips; });
}

void Model::SetResetSkipDateTime(DateTime time) {
  Store([&](auto& data) {
    data.EndTurnSpinnerData.ResetEndTurnSpinnerSkipsDateTimeString = time.ToString();
  });
}

void Model::IncreaseTimesAddedChallengeWhenBotGoesOffline() {
  Store([](auto& data) { ++data.TimesAddedChallengeWhenBotGoesOffline; });
}

void Model::SetLastViewedRvDropdown() {
  InMemory().LastViewedRvDropdownDateTime = TimeUtility::GetCurrentServerTime().ToString();
}

}  // namespace tessary
