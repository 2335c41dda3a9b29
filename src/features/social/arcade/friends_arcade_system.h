// The rules of the friends arcade, a coin-drop game that may be won once a day. A coin that lands
// on a friend's slot climbs the reward ladder and turns that slot into a reward slot; a coin that
// lands on a reward slot pays the current step and ends the day's play. The running board is
// stored at every drop, so that a round survives a restart until it is paid.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/user_state/application_user_state_data.h"
#include "features/social/arcade/coin_drop_slot_model.h"
#include "features/social/friends/tessary_friends_service.h"
#include "platform/core/data/enum_names.h"
#include "platform/core/time/date_time.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {
class ApplicationUserStateModel;
class CoreMetaProgressionUserStateModel;
class ITransactionController;
class TessaryWalletWrapper;
}  // namespace tessary

namespace tessary::quenby {
class ITimeSystem;
}  // namespace tessary::quenby

namespace tessary::social {

class CoinDropSystem;
class FriendArcadeConfig;

enum class FriendsArcadeState { Open, AlreadyPlayed, NotEnoughFriends };
TESSARY_ENUM(FriendsArcadeState, Open, AlreadyPlayed, NotEnoughFriends)

class FriendsArcadeSystem final : public Owner {
 public:
  using Friends = TessaryFriendsModel::Friends;
  using Slots = std::vector<std::shared_ptr<CoinDropSlotModel>>;

  FriendsArcadeSystem(FriendArcadeConfig& friendArcadeConfig, TessaryWalletWrapper& walletWrapper,
                      ApplicationUserStateModel& applicationUserStateModel,
                      quenby::ITimeSystem& timeSystem,
                      CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel);

  bool IsEnabled() const;
  bool HasPlayedInCurrentTimeFrame() const;
  // Before the day's start hour, the frame began the day before.
  DateTime GetCurrentTimeFrameStart() const;
  DateTime GetNextTimeFrameStart() const;
  DateTime GetTime() const;

  int GetRewardAmount(int index) const;
  int GetCurrentRewardAmount() const { return GetRewardAmount(_rewardLadderIndex); }
  int GetNextRewardAmount() const { return GetRewardAmount(_rewardLadderIndex + 1); }
  int GetRewardIncrease() const { return GetNextRewardAmount() - GetCurrentRewardAmount(); }
  const std::string& GetRewardCurrencyId() const;
  void GetRewardIcon();
  int RewardLadderIndex() const { return _rewardLadderIndex; }

  bool WelcomePopupShown() const;
  void SetWelcomePopupShown();

  // The arcade's screen has opened with its board. The coin is placed only when the state is Open.
  void ViewOpened(CoinDropSystem& board, const Friends& friends, FriendsArcadeState state);
  // Null when there is no slot there.
  std::shared_ptr<CoinDropSlotModel> GetSlot(int slotIndex) const;
  const Slots& GetSlots() const { return _coinDropSlots; }

  void DropCoin();
  // The board's coin has come to rest in a slot: no more nudging.
  void CoinLandedInSlot(SlotType slotType, int slotIndex);
  void CoinLandedInFriendSlot(int slotIndex);
  // Pays the current step, clears the board and stamps the day as played, all in one frame, so
  // that no kill can fall between them.
  void CoinLandedInRewardSlot(ITransactionController& transactionController);

 private:
  Slots GenerateSlotModels(const Friends& friends);
  static Friends GetFriendsForCoinDrop(const Friends& friends, int maxAmountOfFriends);
  template <class T>
  static std::vector<T> RandomizeList(std::vector<T> list);
  std::shared_ptr<CoinDropSlotModel> GetRewardSlotModel(int index) const;
  std::shared_ptr<CoinDropSlotModel> GetFriendSlotModel(int index, Sprite picture,
                                                        std::int64_t friendId) const;
  void UpdateAllRewardSlots();
  void UpdateUserState();
  std::vector<SerializableCoinDropSlotModel> GetSerializableCoinDropSlotModels() const;
  Slots CreateCoinDropSlotModelsFromSerializable(
      const std::vector<SerializableCoinDropSlotModel>& stored, const Friends& friends) const;
  static Sprite GetFriendAvatarImage(std::int64_t friendId, const Friends& friends);
  void TrackEngagement(std::string receivedAmounts, std::string receivedUnits) const;

  FriendArcadeConfig& _friendArcadeConfig;
  TessaryWalletWrapper& _walletWrapper;
  ApplicationUserStateModel& _applicationUserStateModel;
  quenby::ITimeSystem& _timeSystem;
  CoreMetaProgressionUserStateModel& _coreMetaProgressionUserStateModel;
  Handle<CoinDropSystem> _coinDropSystem;
  Slots _coinDropSlots;
  Sprite _rewardIcon;
  int _rewardLadderIndex = 0;
  const int _numSlots = 9;
};

}  // namespace tessary::social
