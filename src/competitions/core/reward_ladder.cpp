/*
 * Builds the live ladder as a chain of steps sharing one player, and works out reached steps from
 * the player's score at the moment of each call.
 */
#include "competitions/core/reward_ladder.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::competitions {

RewardLadder::RewardLadder(std::shared_ptr<const Participant> player,
                           const RewardLadderRewards& rewards)
    : _player(std::move(player)) {
  const Step* previous = nullptr;
  for (const RewardLadderRewards::Step& step : rewards.Steps()) {
    // Each step has its own allocation, so the previous pointers stay valid when the vector grows.
    _steps.push_back(std::make_unique<Step>(previous, _player, step));
    previous = _steps.back().get();
  }
}

std::vector<const RewardLadder::Step*> RewardLadder::ClaimableSteps() const {
  std::vector<const Step*> claimable;
  for (const auto& step : _steps) {
    if (!step->IsClaimed && step->IsReached()) claimable.push_back(step.get());
  }
  return claimable;
}

const RewardLadder::Step& RewardLadder::CurrentStep() const {
  if (_steps.empty()) throw std::out_of_range("The reward ladder has no steps");
  for (const auto& step : _steps) {
    if (!step->IsReached()) return *step;
  }
  return *_steps.back();
}

std::int64_t RewardLadder::RelativePlayerScoreInCurrentStep() const {
  // With targets 100 and 250 and a score of 180, the current step starts at 100, giving 80.
  return _player->GetScore() - CurrentStep().StartingScore();
}

void RewardLadder::SetTotalClaimedSteps(int count) {
  // A count of 2 marks steps 0 and 1 claimed and unclaims the rest.
  for (std::size_t i = 0; i < _steps.size(); ++i)
    _steps[i]->IsClaimed = static_cast<int>(i) < count;
  TotalClaimedSteps = std::min(count, static_cast<int>(_steps.size()));
}

}  // namespace tessary::competitions
