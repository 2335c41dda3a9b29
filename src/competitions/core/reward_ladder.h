// The reward ladder: score targets of the local player, each with rewards, claimed in batches as
// they are reached. RewardLadderRewards is a definition's list of steps, RewardLadder its live form
// bound to the player's participant.
#pragma once

#include <memory>
#include <vector>

#include "competitions/core/competition_reward.h"
#include "competitions/core/participants.h"

namespace tessary::competitions {

class RewardLadderRewards {
 public:
  struct Step {
    std::int64_t TargetScore = 0;
    CompetitionRewards Rewards;
  };
  explicit RewardLadderRewards(std::vector<Step> steps) : _steps(std::move(steps)) {}
  const std::vector<Step>& Steps() const { return _steps; }
  std::string ToString() const;

 private:
  std::vector<Step> _steps;
};

using RewardLadderRewardsPtr = std::shared_ptr<const RewardLadderRewards>;

class RewardLadder {
 public:
  class Step {
   public:
    Step(const Step* previous, std::shared_ptr<const Participant> participant,
         RewardLadderRewards::Step rewardStep)
        : _previousStep(previous),
          _participant(std::move(participant)),
          _rewardStep(std::move(rewardStep)) {}

    bool IsClaimed = false;
    std::int64_t Target() const { return _rewardStep.TargetScore; }
    std::int64_t StartingScore() const { return _previousStep ? _previousStep->Target() : 0; }
    std::int64_t RelativeTarget() const { return Target() - StartingScore(); }
    const CompetitionRewards& Rewards() const { return _rewardStep.Rewards; }
    bool IsReached() const { return _participant->GetScore() >= Target(); }

   private:
    const Step* _previousStep;
    std::shared_ptr<const Participant> _participant;
    RewardLadderRewards::Step _rewardStep;
  };

  RewardLadder(std::shared_ptr<const Participant> player, const RewardLadderRewards& rewards);
  RewardLadder(const RewardLadder&) = delete;

  const std::vector<std::unique_ptr<Step>>& Steps() const { return _steps; }
  // Reached and not claimed, in ladder order, as the score is now.
  std::vector<const Step*> ClaimableSteps() const;
  bool HasClaimableStep() const { return !ClaimableSteps().empty(); }
  // The first step not reached; the last when all are. Throws on a ladder without steps.
  const Step& CurrentStep() const;
  std::int64_t RelativePlayerScoreInCurrentStep() const;
  bool IsCompleted() const { return TotalClaimedSteps >= static_cast<int>(_steps.size()); }
  void SetTotalClaimedSteps(int count);

  int TotalClaimedSteps = 0;

 private:
  std::shared_ptr<const Participant> _player;
  std::vector<std::unique_ptr<Step>> _steps;
};

using RewardLadderPtr = std::shared_ptr<RewardLadder>;

}  // namespace tessary::competitions
