// The standings of a collection leaderboard as its popup shows them: one row per participant,
// ranked by score with the player first among equal scores, each with the rewards of its rank.
#pragma once

#include <string>
#include <vector>

#include "features/live_events/leaderboard/leaderboard_collection_game_event_data.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/core/events/event.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class AvatarConfig;
namespace economy {
class ICurrencyApi;
}
namespace vantor {
class IUserMethods;
}

struct LeaderboardParticipantCellData {
  static constexpr std::string_view kPlayerId = "player";

  Event<bool> OnVisibilityChanged;
  // Raised when the rank's number grows.
  Event<> OnClimbedPosition;

  // The 1-based rank.
  int Position = 0;
  // The participant's id in decimal, or "player".
  std::string Id;
  std::string Name;
  Sprite AvatarSprite;
  std::vector<KeyAmountPair> Rewards;
  // Shows the rewards' currencies.
  economy::ICurrencyApi* CurrencyApi = nullptr;
  bool IsPlayer = false;
  int Score = 0;

  void SetPositionAndRewards(int position, std::vector<KeyAmountPair> rewards) {
    if (position > Position) OnClimbedPosition.Raise();
    Rewards = std::move(rewards);
    Position = position;
  }
  void SetScore(int score) { Score = score; }
  void SetVisibility(bool visible) { OnVisibilityChanged.Raise(visible); }
  void SetAvatarSprite(Sprite sprite) { AvatarSprite = std::move(sprite); }
};

class LeaderboardCollectionModel {
 public:
  LeaderboardCollectionModel(const AvatarConfig& avatarConfig, vantor::IUserMethods& userMethods,
                             const LeaderboardCollectionPopupData& eventPopupData,
                             LeaderboardCollectionGameEventData eventData,
                             economy::ICurrencyApi& currencyApi);

  int GetNumCells() const { return static_cast<int>(_cellDataList.size()); }
  const LeaderboardParticipantCellData& GetDataForIndex(int index) const {
    return _cellDataList.at(index);
  }
  const std::vector<LeaderboardParticipantCellData>& Rows() const { return _cellDataList; }
  const LeaderboardParticipantCellData& GetPlayerCellData() const {
    return _cellDataList.at(_playerIndex);
  }
  // The player's row index, which is its rank less one.
  int GetPlayerPositionIndex() const { return GetPlayerCellData().Position - 1; }
  std::int64_t GetPlayerScore() const;
  std::string GetPlayerUserId() const { return GetPlayerCellData().Id; }
  const Sprite& GetPlayerAvtarSprite() const { return GetPlayerCellData().AvatarSprite; }
  // The rewards of the player's rank, as the competition ranks it; none without a score.
  std::vector<KeyAmountPair> GetRewardsForPlayerPos() const;
  bool HasPlayerRewards() const { return !GetRewardsForPlayerPos().empty(); }

  bool IsDoingRewardFlow = false;

 private:
  std::vector<KeyAmountPair> GetRewardsForPos(int position) const;
  void SetRewards();

  const competitions::Competition& Competition() const { return *_eventData.Competition; }

  LeaderboardCollectionGameEventData _eventData;
  std::vector<LeaderboardParticipantCellData> _cellDataList;
  int _playerIndex = 0;
};

}  // namespace tessary
