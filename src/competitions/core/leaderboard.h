// The standings of a competition: its participants sorted by score and time into numbered
// positions, and the position brackets with the rewards that completion pays.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "competitions/core/competition_reward.h"
#include "competitions/core/participants.h"
#include "competitions/utilities/range.h"

namespace tessary::competitions {

enum class CompetitionType : int { Leaderboard = 0, Race = 1, Solo = 2 };
enum class ParticipationType : int { ClanBased = 0, UserBased = 1 };
// Whether equal scores share a position (1, 1, 3) or each has its own (1, 2, 3).
enum class EqualScoreHandlingMode : int { SamePosition = 0, DifferentPosition = 1 };

std::string_view NameOf(CompetitionType type);

using ParticipantPtr = std::shared_ptr<Participant>;

struct Standing {
  int Position = 0;
  ParticipantPtr Participant;
};

class LeaderboardRewards {
 public:
  struct Bracket {
    // Throws std::invalid_argument when start is after end.
    Bracket(int startPosition, int endPosition, CompetitionRewards rewards)
        : Positions(startPosition, endPosition), Rewards(std::move(rewards)) {}
    Range<int> Positions;
    CompetitionRewards Rewards;
  };

  LeaderboardRewards() = default;
  explicit LeaderboardRewards(std::vector<Bracket> brackets)
      : _rewardBrackets(std::move(brackets)) {}
  static std::shared_ptr<const LeaderboardRewards> Empty() {
    return std::make_shared<const LeaderboardRewards>();
  }

  const std::vector<Bracket>& GetBrackets() const { return _rewardBrackets; }
  // The first bracket that holds the position; gaps pay nothing.
  CompetitionRewards GetRewardsForPosition(int position) const;
  std::string ToString() const;

 private:
  std::vector<Bracket> _rewardBrackets;
};

using LeaderboardRewardsPtr = std::shared_ptr<const LeaderboardRewards>;

// Higher scores first; among equal scores, the one reached earlier.
struct ParticipantComparer {
  bool operator()(const ParticipantPtr& a, const ParticipantPtr& b) const {
    if (a->GetScore() != b->GetScore()) return a->GetScore() > b->GetScore();
    return a->ScoreTimestamp() < b->ScoreTimestamp();
  }
};

class Leaderboard {
 public:
  Leaderboard(LeaderboardRewardsPtr rewards, EqualScoreHandlingMode mode)
      : _rewards(std::move(rewards)), _mode(mode) {}

  // Throws on an id that is already a member; those added before it stay.
  void Add(const std::vector<ParticipantPtr>& participants);
  void Remove(const std::vector<ParticipantPtr>& participants);
  void UpdateStandingOf(const Participant& participant);
  void UpdateStandings();

  ParticipantPtr FindParticipant(std::int64_t id) const;
  const std::vector<Standing>& GetStandings() const { return _standings; }
  std::vector<ParticipantPtr> Participants() const;
  // Throws when no standing has the id.
  int GetPositionOf(std::int64_t id) const;
  int GetPositionOf(const Participant& participant) const {
    return GetPositionOf(participant.Id());
  }
  CompetitionRewards GetRewardsFor(const Participant& participant) const;

  const LeaderboardRewards& Rewards() const { return *_rewards; }
  EqualScoreHandlingMode Mode() const { return _mode; }

  Event<> OnStandingsUpdated;

 private:
  LeaderboardRewardsPtr _rewards;
  EqualScoreHandlingMode _mode;
  ParticipantComparer _participantComparer;
  std::map<std::int64_t, ParticipantPtr> _participantsById;
  std::vector<Standing> _standings;
};

using LeaderboardPtr = std::shared_ptr<Leaderboard>;

namespace LeaderboardUtilities {
// SamePosition for a leaderboard competition, DifferentPosition for races and solos.
LeaderboardPtr CreateLeaderboard(const std::vector<ParticipantPtr>& participants,
                                 LeaderboardRewardsPtr rewards, CompetitionType type);
}  // namespace LeaderboardUtilities

}  // namespace tessary::competitions
