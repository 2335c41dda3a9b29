// The document of the player's way through the games.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/game/progression_tracks.h"
#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

struct EndTurnSpinnerUserStateData {
  int NextEndTurnSpinnerSkips = 0;
  std::string NextEndTurnSpinnerDateTimeString;
  std::string ResetEndTurnSpinnerSkipsDateTimeString;

  DateTime NextEndTurnSpinnerDateTime() const {
    return ParsedOrEarliest(NextEndTurnSpinnerDateTimeString);
  }
  DateTime ResetEndTurnSpinnerSkipsDateTime() const {
    return ParsedOrEarliest(ResetEndTurnSpinnerSkipsDateTimeString);
  }
  void Describe(Fields& f);
};

// A period in which a currency is unlimited.
struct TimedItemData {
  std::string Id;
  std::int64_t EndTimeMillis = 0;
  // Kept when it has expired.
  bool OnlyRemoveExplicitly = false;

  void AddMillis(std::int64_t millis) { EndTimeMillis += millis; }
  bool IsId(std::string_view id) const { return Id == id; }
  bool operator==(const TimedItemData&) const = default;
  void Describe(Fields& f);
};

struct CoreMetaProgressionUserStateData : UserStateDataVersioned {
  int LevelIndex = 0;
  int PlayedLevels = 0;
  int StartedLevels = 0;
  int WonLevels = 0;
  // Wins in a row when positive, losses when negative.
  int Streak = 0;
  int RoundStreak = 0;
  int PayedLevelIndex = -1;
  int ChosenBettingTier = 0;
  int ChosenBettingMultiplier = 0;
  bool IsKeyringActive = false;
  int TimesAddedChallengeWhenBotGoesOffline = 0;
  int CompletedCoreOnboardingLevelIndex = -1;
  int CompletedMetaOnboardingLevelIndex = -1;
  bool HasCompletedReportCoreOnboarding = false;
  EndTurnSpinnerUserStateData EndTurnSpinnerData;
  int FreeRestoresUsed = 0;
  int TutorialSeenCount = 0;
  // Of the running game: absent before the first, empty and -1 after each.
  std::optional<std::string> GameId;
  int Round = 0;
  std::vector<std::string> ActivatedBoosters;
  std::vector<TimedItemData> TimedItems;
  std::optional<tessary::ProgressionTracks> ProgressionTracks;
  std::string LastViewedRvDropdownDateTime;

  // A document from before there were tracks goes on from its level index.
  tessary::ProgressionTracks GetProgressionTracks() const;
  tessary::ProgressionTracks& EditProgressionTracks();

  void StartLevel(std::string_view trackId);
  void CompletedLevel(bool didWin, bool repeatLevelAfterLoss);
  void Describe(Fields& f);
};

}  // namespace tessary
