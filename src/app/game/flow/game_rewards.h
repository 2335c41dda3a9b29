// What a won game pays.
#pragma once

#include "app/game/pre_game/pre_game_settings.h"

namespace tessary::GameRewards {

inline constexpr std::string_view kCoinCurrencyId = "Coin";

using Rewards = std::vector<KeyAmountPair>;

// The tier's, doubled by a keyring.
int GetMultiplier(const PreGameReward& reward, bool keyringActive);
// One pair for each currency.
Rewards CalculateRewards(const PreGameReward& reward, int score, bool keyringActive);
std::int64_t CoinsIn(const Rewards& rewards);
// Below 1, the coins go altogether.
void AdjustCoinReward(Rewards& rewards, std::int64_t maxCoinReward);

}  // namespace tessary::GameRewards
