/*
 * Works out what a game pays from its fixed and per-point rewards, and reads or caps the coins in
 * the result.
 */
#include "app/game/flow/game_rewards.h"

#include "app/shell/currencies/amount_pairs.h"
#include "app/shell/currencies/currency_models.h"
#include "platform/core/math/rounding.h"

namespace tessary::GameRewards {

int GetMultiplier(const PreGameReward& reward, bool keyringActive) {
  // A multiplier below 1 counts as 1, and doubling a very large one stops at the limit of int.
  return SaturatingCast<int>(std::int64_t{std::max(reward.Multiplier, 1)} *
                             (keyringActive ? 2 : 1));
}

Rewards CalculateRewards(const PreGameReward& reward, int score, bool keyringActive) {
  // A score of 120 with multiplier 3 and the keyring gives 720, so 2 per point pays 1440. The
  // static rewards are not multiplied.
  const std::int64_t factor = std::int64_t{score} * GetMultiplier(reward, keyringActive);
  Rewards rewards = reward.StaticRewards;
  for (const KeyAmountPair& perPoint : reward.ScoreBasedRewards)
    rewards.push_back({perPoint.Key, economy::CheckedProduct(perPoint.Amount, factor)});
  return AmountPairExtensions::Flatten(rewards);
}

std::int64_t CoinsIn(const Rewards& rewards) {
  const auto coins = std::ranges::find(rewards, kCoinCurrencyId, &KeyAmountPair::Key);
  return coins != rewards.end() ? coins->Amount : 0;
}

void AdjustCoinReward(Rewards& rewards, std::int64_t maxCoinReward) {
  const auto coins = std::ranges::find(rewards, kCoinCurrencyId, &KeyAmountPair::Key);
  if (coins == rewards.end()) return;
  // Removes the entry, so that no reward of zero coins is left in the list.
  if (maxCoinReward < 1) {
    rewards.erase(coins);
  } else {
    coins->Amount = std::min(coins->Amount, maxCoinReward);
  }
}

}  // namespace tessary::GameRewards
