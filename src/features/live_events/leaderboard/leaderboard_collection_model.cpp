/*
 * Builds the ranked rows of the standings popup once, in the constructor, and then answers
 * questions about the player. The other participants are copied out of the leaderboard's standings
 * and the player's own row is added from the popup data; finding the player and ranking come after
 * the sort because both need the final order. The rows are snapshots, while GetPlayerScore and
 * GetRewardsForPlayerPos ask the competition again on each call.
 */
#include "features/live_events/leaderboard/leaderboard_collection_model.h"

#include <algorithm>

#include "app/shell/language/script_localization.h"
#include "app/shell/opponents/avatar_config.h"
#include "backend/services/user/i_user_methods.h"
#include "competitions/server/competition_configuration.h"

namespace tessary {
namespace {

// Keeps the rewards that hold a KeyAmountPair, in their given order; those of another type fail
// the cast and are left out.
std::vector<KeyAmountPair> AsPairs(const competitions::CompetitionRewards& rewards) {
  std::vector<KeyAmountPair> pairs;
  for (const auto& reward : rewards) {
    using Reward = competitions::CompetitionRewardOf<KeyAmountPair>;
    if (const auto* pair = dynamic_cast<const Reward*>(reward.get())) pairs.push_back(pair->Value);
  }
  return pairs;
}

}  // namespace

LeaderboardCollectionModel::LeaderboardCollectionModel(
    const AvatarConfig& avatarConfig, vantor::IUserMethods& userMethods,
    const LeaderboardCollectionPopupData& eventPopupData,
    LeaderboardCollectionGameEventData eventData, economy::ICurrencyApi& currencyApi)
    : _eventData(std::move(eventData)) {
  // Competition() dereferences this pointer unchecked, so it is filled before the first call. A
  // competition the event already carries wins over the popup's.
  if (!_eventData.Competition) _eventData.Competition = eventPopupData.Competition;
  const auto& player = Competition().Player();
  if (const auto& leaderboard = Competition().GetLeaderboard()) {
    for (const competitions::Standing& standing : leaderboard->GetStandings()) {
      const auto& participant = standing.Participant;
      // The player's standing is skipped because its row is built below; otherwise the player
      // would be listed twice.
      if (!participant || (player && participant->Id() == player->Id())) continue;
      LeaderboardParticipantCellData row;
      row.Id = std::to_string(participant->Id());
      row.Name = participant->Name();
      if (const auto* user =
              dynamic_cast<const competitions::UserParticipant*>(participant.get())) {
        if (!user->GetUserData().UsernameForTag.empty())
          row.Name = user->GetUserData().UsernameForTag;
        row.AvatarSprite = avatarConfig.GetAvatar(user->GetUserData().AvatarId);
      }
      row.Score = static_cast<int>(participant->GetScore());
      row.CurrencyApi = &currencyApi;
      _cellDataList.push_back(std::move(row));
    }
  }
  LeaderboardParticipantCellData own;
  own.Id = std::string(LeaderboardParticipantCellData::kPlayerId);
  own.Name = ScriptLocalization::general_you();
  own.IsPlayer = true;
  own.CurrencyApi = &currencyApi;
  own.Score = eventPopupData.Player ? static_cast<int>(eventPopupData.Player->GetScore()) : 0;
  own.SetAvatarSprite(avatarConfig.GetAvatar(userMethods.CorePlayerData().GetAvatarId()));
  _cellDataList.push_back(std::move(own));

  // With the player first among equals, its rank less one is also its row index: with scores 50,
  // 40 and 40, a player at 40 sits at index 1 with rank 2. The others keep the order of the
  // standings.
  std::ranges::stable_sort(_cellDataList, [](const auto& a, const auto& b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    return a.IsPlayer && !b.IsPlayer;
  });
  for (std::size_t i = 0; i < _cellDataList.size(); ++i) {
    if (_cellDataList[i].IsPlayer) _playerIndex = static_cast<int>(i);
  }
  SetRewards();
}

// Equal scores share a rank and the next lower score takes its row number, so 50, 40, 40, 10 get
// ranks 1, 2, 2, 4. This needs the rows sorted by falling score.
void LeaderboardCollectionModel::SetRewards() {
  if (_cellDataList.empty()) return;
  int rank = 1;
  int reference = _cellDataList.front().Score;
  for (std::size_t i = 0; i < _cellDataList.size(); ++i) {
    auto& row = _cellDataList[i];
    if (row.Score < reference) {
      rank = static_cast<int>(i) + 1;
      reference = row.Score;
    }
    row.SetPositionAndRewards(
        rank, row.Score > 0 ? GetRewardsForPos(rank) : std::vector<KeyAmountPair>());
  }
}

std::vector<KeyAmountPair> LeaderboardCollectionModel::GetRewardsForPos(int position) const {
  const auto& rewards = Competition().Definition().LeaderboardRewards;
  return rewards ? AsPairs(rewards->GetRewardsForPosition(position)) : std::vector<KeyAmountPair>();
}

std::int64_t LeaderboardCollectionModel::GetPlayerScore() const {
  return Competition().Player() ? Competition().Player()->GetScore() : 0;
}

// The position comes from the leaderboard, not from the row, so a change to the tie rule in
// SetRewards does not reach it.
std::vector<KeyAmountPair> LeaderboardCollectionModel::GetRewardsForPlayerPos() const {
  const auto& player = Competition().Player();
  const auto& leaderboard = Competition().GetLeaderboard();
  if (!player || player->GetScore() == 0 || !leaderboard) return {};
  return GetRewardsForPos(leaderboard->GetPositionOf(*player));
}

}  // namespace tessary
