// The document of the player's way through the renovation, the league and the level ladder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

struct LeaderboardBotPersistedData {
  std::string Id;
  int GamesTotal = 0;

  void Describe(Fields& f);
};

// Its times are milliseconds since 1970.
struct VipLeagueData {
  double StartTimeMillis = 0;
  double EndTimeMillis = 0;
  std::vector<LeaderboardBotPersistedData> BotDataList;
  std::int64_t LastBotUpdateMillis = 0;
  int NumLeaguePointsEarned = 0;
  bool HasClaimedRewards = false;
  // From 1.
  int CurrentPosition = 0;

  void Describe(Fields& f);
};

struct MetaProgressionUserStateData : UserStateDataVersioned {
  // Of the shop's free currency.
  DateTime RefillTime;
  int CurrentDestination = 0;
  int CurrentLocation = 0;
  int CurrentTask = 0;
  int TasksCompleted = 0;
  int LocationsCompleted = 0;
  int DestinationsCompleted = 0;
  bool HaveLikedOnFaceBook = false;
  bool HaveReceivedFacebookReward = false;
  std::optional<VipLeagueData> CurrentVipLeague;
  DateTime LastTimePlayed;
  // The seen values are those that the player has been shown.
  std::int64_t Level = 1;
  std::int64_t SeenLevel = 1;
  std::int64_t Experience = 0;
  std::int64_t SeenExperience = 0;

  void Describe(Fields& f);
};

}  // namespace tessary
