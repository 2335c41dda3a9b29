// What the collection leaderboard remembers of the player: the rank last seen in the standings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/records/scheduled_popup.h"
#include "app/shell/user_state/meta_progression_user_state_data.h"
#include "features/live_events/competitions/tessary_competition.h"

namespace tessary {

// The scheduled popup as it is stored: its two time spans stay behind.
struct StoredScheduledPopup {
  std::string Id;
  bool Enabled = false;
  bool ShowOnBoot = false;
  int MinLevel = 0;
  float BackOffMultiplier = 0;
  int Priority = 0;

  void Describe(Fields& f) {
    f("Id", Id)("Enabled", Enabled)("ShowOnBoot", ShowOnBoot)("MinLevel", MinLevel);
    f("BackOffMultiplier", BackOffMultiplier)("Priority", Priority);
  }
};

struct LeaderboardCompetitionPlayerState final : TessaryCompetitionPlayerState {
  // Stays 0.
  int LevelRequirement = 0;
  std::vector<LeaderboardBotPersistedData> BotData;
  std::int64_t LastTimeBotsUpdated = 0;
  // The 1-based rank the player last saw in the standings.
  int LastSeenPosition = 0;
  StoredScheduledPopup ScheduledPopupData;

  void Describe(Fields& f) override {
    TessaryCompetitionPlayerState::Describe(f);
    f("LevelRequirement", LevelRequirement)("BotData", BotData);
    f("LastTimeBotsUpdated", LastTimeBotsUpdated)("LastSeenPosition", LastSeenPosition);
    f("ScheduledPopupData", ScheduledPopupData);
  }
};

}  // namespace tessary
