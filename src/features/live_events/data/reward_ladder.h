// The reward ladder of a live event: steps of amounts to collect, each paying its rewards, and the
// arithmetic every ladder view and payout uses. Progress is one running total over the steps.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/core/data/fields.h"

namespace tessary {

class TessaryWalletWrapper;

struct RewardLadderStep {
  // How much to collect within this step; amounts are per step, not running totals.
  int Amount = 0;
  std::vector<KeyAmountPair> RewardKeys;
  // The same rewards resolved to currencies; filled by AssignRewardLadder, never stored.
  std::vector<ResourceAmountPair> RewardResources;

  void Describe(Fields& f) { f("Amount", Amount)("RewardKeys", RewardKeys); }
};

struct RewardLadder {
  // First step first.
  std::vector<RewardLadderStep> Steps;

  void Describe(Fields& f) { f("Steps", Steps); }
};

namespace RewardLadderExtensions {

// The number of completed steps.
int CalculateStepAsInt(const RewardLadder& rewardLadder, int progressScore);
// The step being worked on; the last one once all are complete. Throws std::out_of_range for a
// ladder without steps.
const RewardLadderStep& CalculateStep(const RewardLadder& rewardLadder, int progressScore);
// Progress within the step being worked on; past the end, the progress beyond the ladder's total.
int CalculateCollectedResourceOnThisStep(const RewardLadder& rewardLadder, int progressScore);
// The total needed before step `stepValue` begins.
int CalculateStartAmountAtThisStep(const RewardLadder& rewardLadder, int stepValue);
// Resolves every step's reward keys to the wallet's currencies, once. A key that names no
// currency of the wallet cannot be paid; it is left out, with a warning.
void AssignRewardLadder(RewardLadder& rewardLadder, const TessaryWalletWrapper& walletWrapper);

}  // namespace RewardLadderExtensions
}  // namespace tessary
