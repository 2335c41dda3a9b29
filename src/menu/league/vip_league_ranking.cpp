/*
 * Orders the leaderboard rows by score, then walks them once to give out places and prizes.
 */
#include "menu/league/vip_league_ranking.h"

#include <algorithm>

namespace tessary::menu {

std::vector<KeyAmountPair> GetRewardsForPos(std::span<const VipLeaguePositionReward> table,
                                            int position) {
  for (const VipLeaguePositionReward& entry : table) {
    // Both bounds are inclusive, and the first matching entry wins.
    if (entry.FromPosition <= position && position <= entry.ToPosition) return entry.RewardKeys;
  }
  return {};
}

void Rank(std::vector<VipLeagueCellData>& cells, std::span<const VipLeaguePositionReward> table) {
  std::ranges::stable_sort(cells, std::greater{}, [](const VipLeagueCellData& cell) {
    return std::pair{cell.GamesPlayed, cell.IsPlayer};
  });
  const VipLeagueCellData* above = nullptr;
  for (int place = 1; VipLeagueCellData & cell : cells) {
    // The place counter advances through ties too: for 9, 7, 7, 4 the third row copies position 2,
    // and the fourth gets 4.
    cell.Position = above && above->GamesPlayed == cell.GamesPlayed ? above->Position : place;
    cell.Rewards = cell.GamesPlayed > 0 ? GetRewardsForPos(table, cell.Position)
                                        : std::vector<KeyAmountPair>{};
    above = &cell;
    ++place;
  }
}

}  // namespace tessary::menu
