// A competition as the server schedules it: an immutable record read from a happening, with its
// times, rules, rewards, bots and the game's own configuration text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/services/happenings/happening_data.h"
#include "competitions/core/app_version_range.h"
#include "competitions/core/bots_configuration.h"
#include "competitions/core/leaderboard.h"
#include "competitions/core/reward_ladder.h"

namespace tessary::competitions {

struct CompetitionDefinition {
  std::string Id;
  std::string Name;
  CompetitionType Type = CompetitionType::Leaderboard;
  competitions::ParticipationType ParticipationType = ParticipationType::UserBased;
  std::string GameType;
  DateTime StartTimeUtc;
  DateTime EndTimeUtc;
  DateTime EndClaimTimeUtc;
  DateTime RegistrationStartTimeUtc;
  DateTime RegistrationEndTimeUtc;
  bool ShouldAutoRegister = false;
  std::shared_ptr<const AppVersionRange> SupportedAppVersionRange;
  // None: the competition has no leaderboard.
  LeaderboardRewardsPtr LeaderboardRewards;
  // None: no reward ladder.
  RewardLadderRewardsPtr RewardLadderRewards;
  // None: no bots.
  std::shared_ptr<const competitions::BotsConfiguration> BotsConfiguration;
  // None: unbounded.
  std::optional<std::int64_t> TargetScore;
  std::string CustomConfig;
  std::shared_ptr<const vantor::HappeningData> HappeningData;

  // Rewards, range and happening compare as objects, the bots by their value.
  bool operator==(const CompetitionDefinition& other) const;
  std::string ToString() const;
};

using CompetitionDefinitionPtr = std::shared_ptr<const CompetitionDefinition>;

}  // namespace tessary::competitions
