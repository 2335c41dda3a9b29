// The rows of the leaderboard, and how scores turn into places and prizes.
#pragma once

#include <span>

#include "menu/league/vip_league_config.h"

namespace tessary::menu {

struct VipLeagueCellData {
  std::string Id;
  std::string Name;
  Sprite AvatarSprite;
  bool IsPlayer = false;
  int GamesPlayed = 0;  // The score.
  int Position = 0;     // From 1, once ranked.
  std::vector<KeyAmountPair> Rewards;
};

std::vector<KeyAmountPair> GetRewardsForPos(std::span<const VipLeaguePositionReward> table,
                                            int position);

// Sorts the rows, the best first. Equal scores share a position (1, 2, 2, 4), with the player at
// their head. A row without points wins nothing.
void Rank(std::vector<VipLeagueCellData>& cells, std::span<const VipLeaguePositionReward> table);

}  // namespace tessary::menu
