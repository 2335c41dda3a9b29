// The player's four operations on a competition: registering, adding score, completing with the
// position rewards, and claiming the reached steps of the reward ladder. Each tests the local
// model first, then does the remote steps, and changes the model only after they succeeded.
#pragma once

#include <set>

#include "competitions/system/competition_payment_journal.h"
#include "competitions/system/competition_player_state_updater.h"

namespace tessary::competitions {

namespace CompetitionMessages {
inline constexpr std::string_view NotOpen = "Competition is not open for registration.";
inline constexpr std::string_view Finished = "Competition is finished.";
inline constexpr std::string_view ConditionsNotMet =
    "Competition's registration conditions are not met.";
inline constexpr std::string_view NoClan = "Competition is clan-based but the player has no clan.";
inline constexpr std::string_view NotRegistered =
    "The player has not registered in the competition.";
inline constexpr std::string_view TargetReached =
    "The participant has already reached the target score.";
inline constexpr std::string_view NoLadder = "Competition has no Reward Ladder.";
inline constexpr std::string_view NothingToClaim =
    "Competition has no claimable rewards in the Reward Ladder.";
inline constexpr std::string_view PaymentRunning = "Competition's rewards are being paid already.";
}  // namespace CompetitionMessages

class CompetitionsRegistrator final : public Owner {
 public:
  CompetitionsRegistrator(ICompetitionsServerPort& serverPort,
                          CompetitionPlayerStateUpdater& playerStateUpdater)
      : _serverPort(serverPort), _playerStateUpdater(playerStateUpdater) {}

  Task<CompetitionsResult> RegisterTo(CompetitionPtr competition);
  Task<> ProcessAutoRegistration(std::vector<CompetitionPtr> competitions);
  // None when registration may go ahead.
  static CompetitionsErrorPtr CheckRegistration(const Competition& competition);

 private:
  ICompetitionsServerPort& _serverPort;
  CompetitionPlayerStateUpdater& _playerStateUpdater;
};

class CompetitionScoreSubmitter final : public Owner {
 public:
  explicit CompetitionScoreSubmitter(ICompetitionsServerPort& serverPort)
      : _serverPort(serverPort) {}
  Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition);

 private:
  ICompetitionsServerPort& _serverPort;
};

// Rereads the player's, the clan's and the members' scores from the competition's room.
void RereadScores(Competition& competition);

// Completion and claiming remember what they paid until the room holds it, and refuse a call
// for a competition whose payment is still under way.
class CompetitionCompletionHandler final : public Owner {
 public:
  CompetitionCompletionHandler(IGameRewardCollectingPort& rewardCollectingPort,
                               CompetitionsContainer& competitionsContainer,
                               CompetitionPlayerStateUpdater& playerStateUpdater,
                               CompetitionPaymentJournal& journal, std::set<std::string>& paying)
      : _rewardCollectingPort(rewardCollectingPort),
        _competitionsContainer(competitionsContainer),
        _playerStateUpdater(playerStateUpdater),
        _journal(journal),
        _paying(paying) {}

  Task<CompetitionsResult> Complete(CompetitionPtr competition);

 private:
  IGameRewardCollectingPort& _rewardCollectingPort;
  CompetitionsContainer& _competitionsContainer;
  CompetitionPlayerStateUpdater& _playerStateUpdater;
  CompetitionPaymentJournal& _journal;
  std::set<std::string>& _paying;
};

class CompetitionRewardClaimingHandler final : public Owner {
 public:
  CompetitionRewardClaimingHandler(IGameRewardCollectingPort& rewardCollectingPort,
                                   CompetitionPlayerStateUpdater& playerStateUpdater,
                                   CompetitionPaymentJournal& journal,
                                   std::set<std::string>& paying)
      : _rewardCollectingPort(rewardCollectingPort),
        _playerStateUpdater(playerStateUpdater),
        _journal(journal),
        _paying(paying) {}

  Task<CompetitionsResult> ClaimAvailableLadderRewards(CompetitionPtr competition);

 private:
  IGameRewardCollectingPort& _rewardCollectingPort;
  CompetitionPlayerStateUpdater& _playerStateUpdater;
  CompetitionPaymentJournal& _journal;
  std::set<std::string>& _paying;
};

}  // namespace tessary::competitions
