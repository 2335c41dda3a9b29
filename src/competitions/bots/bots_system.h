// The bots of a competition: simulated user participants with negative ids, picked from a bots
// database by a generator seeded with the competition's id, scored along the configured curves
// over the competition's normalised time and scaled by the player's difficulty factor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/competitions_api.h"
#include "platform/core/data/fields.h"
#include "platform/core/random/seeded_random.h"
#include "platform/engine/assets/asset.h"

namespace tessary::competitions {

class IBotsDatabase {
 public:
  struct Entry {
    std::string Username;
    int AvatarId = 0;
    std::string AvatarUrl;
  };
  virtual ~IBotsDatabase() = default;
  virtual int TotalBots() const = 0;
  virtual Entry BotAt(int index) const = 0;
};

// The database authored with the game (competitions/ScriptableBotsDatabase), one Bot element of
// username, avatarId and avatarUrl each.
class ScriptableBotsDatabase final : public Asset, public IBotsDatabase {
 public:
  struct BotEntry {
    std::string username;
    int avatarId = 0;
    std::string avatarUrl;
    void Describe(Fields& f) {
      f("username", username)("avatarId", avatarId)("avatarUrl", avatarUrl);
    }
  };
  ScriptableBotsDatabase() = default;
  explicit ScriptableBotsDatabase(std::vector<BotEntry> bots) : _bots(std::move(bots)) {}

  int TotalBots() const override { return static_cast<int>(_bots.size()); }
  Entry BotAt(int index) const override;
  void Describe(Fields& f) override { f("Bots", _bots); }

 private:
  std::vector<BotEntry> _bots;
};

namespace BotsScoringCalculator {
std::vector<Score> CalculateScores(const BotsConfiguration& configuration,
                                   const CompetitionDefinition& definition, float scoreFactor,
                                   SeededRandom& random, DateTime now);
float FindFirstTimeForScore(std::int64_t score, float time, const IScoreCurve& curve);
}  // namespace BotsScoringCalculator

class IBotsSystem {
 public:
  virtual ~IBotsSystem() = default;
  // Replaces the bots of the leaderboard.
  virtual void UpdateBots(const BotsConfiguration& configuration, Leaderboard& leaderboard,
                          const CompetitionDefinition& definition, float scoreFactor) = 0;
};

class BotsSystem final : public IBotsSystem {
 public:
  BotsSystem(const IBotsDatabase& botsDatabase, const IServerTimeProvider& serverTimeProvider)
      : _botsDatabase(botsDatabase), _serverTimeProvider(serverTimeProvider) {}

  // Throws when the database holds too few bots, before any bot is removed.
  void UpdateBots(const BotsConfiguration& configuration, Leaderboard& leaderboard,
                  const CompetitionDefinition& definition, float scoreFactor) override;

 private:
  const IBotsDatabase& _botsDatabase;
  const IServerTimeProvider& _serverTimeProvider;
};

}  // namespace tessary::competitions
