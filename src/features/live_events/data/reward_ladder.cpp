/*
 * Turns one running progress total into a position on the reward ladder, and resolves reward keys
 * to wallet currencies. The step and remainder queries share a single walk over the steps, so they
 * agree on where a step begins.
 */
#include "features/live_events/data/reward_ladder.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "platform/core/log/log.h"

namespace tessary::RewardLadderExtensions {
namespace {

struct Walk {
  std::size_t Index = 0;  // the step where the walk stopped; the number of steps past the end
  int Remaining = 0;      // progress left at that step
};

// A step is passed once the remaining progress reaches its amount; one of 0 or less at once.
Walk WalkSteps(const RewardLadder& rewardLadder, int progressScore) {
  // With steps of 5 and 10, progress 8 passes the first and stops at Index 1 with 3 remaining;
  // progress 20 passes both and ends at Index 2 with 5 remaining.
  Walk walk{0, progressScore};
  for (const RewardLadderStep& step : rewardLadder.Steps) {
    if (walk.Remaining < step.Amount) return walk;
    walk.Remaining -= step.Amount;
    ++walk.Index;
  }
  return walk;
}

}  // namespace

int CalculateStepAsInt(const RewardLadder& rewardLadder, int progressScore) {
  return static_cast<int>(WalkSteps(rewardLadder, progressScore).Index);
}

const RewardLadderStep& CalculateStep(const RewardLadder& rewardLadder, int progressScore) {
  if (rewardLadder.Steps.empty()) throw std::out_of_range("the reward ladder has no steps");
  const Walk walk = WalkSteps(rewardLadder, progressScore);
  // Past the end Index equals the number of steps, so it is held to the last one.
  return rewardLadder.Steps[std::min(walk.Index, rewardLadder.Steps.size() - 1)];
}

int CalculateCollectedResourceOnThisStep(const RewardLadder& rewardLadder, int progressScore) {
  return WalkSteps(rewardLadder, progressScore).Remaining;
}

int CalculateStartAmountAtThisStep(const RewardLadder& rewardLadder, int stepValue) {
  int total = 0;
  // Steps of 5 and 10 give 0, 5 and 15 for step values 0, 1 and 2; larger values stay at 15.
  for (int i = 0; i < stepValue && i < static_cast<int>(rewardLadder.Steps.size()); ++i) {
    total += rewardLadder.Steps[static_cast<std::size_t>(i)].Amount;
  }
  return total;
}

void AssignRewardLadder(RewardLadder& rewardLadder, const TessaryWalletWrapper& walletWrapper) {
  // A filled first step marks the ladder as resolved. The loop below appends, so a second pass
  // would double the rewards.
  if (!rewardLadder.Steps.empty() && !rewardLadder.Steps.front().RewardResources.empty()) return;
  for (RewardLadderStep& step : rewardLadder.Steps) {
    for (const KeyAmountPair& pair : step.RewardKeys) {
      const economy::IReadOnlyCurrencyInstance* instance =
          walletWrapper.GetCurrencyInstance(pair.Key);
      if (!instance) {
        Log::Warning(fmt::format("reward ladder: no currency '{}' in the wallet", pair.Key));
        continue;
      }
      step.RewardResources.push_back({&instance->Currency(), pair.Amount, pair.MetaData});
    }
  }
}

}  // namespace tessary::RewardLadderExtensions
