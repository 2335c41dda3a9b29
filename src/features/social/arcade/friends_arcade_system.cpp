/*
 * Runs a round on a board of nine slots and mirrors it into the user state. ViewOpened comes
 * first: it restores the stored board or deals a new one, and keeps a handle to the physical board
 * for the later calls. The ladder index is the shared state behind the slot texts and the payout,
 * so the board is rebuilt whenever a friend's slot moves it. DropCoin saves before the coin falls;
 * a reward slot pays out and empties the stored board, which makes the next ViewOpened deal
 * afresh.
 */
#include "features/social/arcade/friends_arcade_system.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/friend_arcade_config.h"
#include "framework/quenby/time/time_system.h"
#include "platform/core/random/random.h"
#include "tracking/events/tracking_api.h"

namespace tessary::social {
namespace {

constexpr const char* kReason = "friends_arcade";
// Serves as a unit in tracking: each landing reports one drop spent, and a friend's slot reports
// one received in return.
constexpr const char* kDropUnit = "arcade_drop";
// The payout goes the way of every reward that a reward screen grants.
constexpr const char* kGrantReason = "friends_reward";
constexpr const char* kNoTransactionId = "00000000-0000-0000-0000-000000000000";

std::string IncreaseText(int increase) { return fmt::format("+{0}", increase); }

}  // namespace

FriendsArcadeSystem::FriendsArcadeSystem(
    FriendArcadeConfig& friendArcadeConfig, TessaryWalletWrapper& walletWrapper,
    ApplicationUserStateModel& applicationUserStateModel, quenby::ITimeSystem& timeSystem,
    CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel)
    : _friendArcadeConfig(friendArcadeConfig),
      _walletWrapper(walletWrapper),
      _applicationUserStateModel(applicationUserStateModel),
      _timeSystem(timeSystem),
      _coreMetaProgressionUserStateModel(coreMetaProgressionUserStateModel) {}

// The level requirement is inclusive: with a requirement of 20, a player with 20 won levels gets
// in and one with 19 does not.
bool FriendsArcadeSystem::IsEnabled() const {
  const auto& settings = _friendArcadeConfig.Settings();
  return settings.Enabled &&
         _coreMetaProgressionUserStateModel.WonLevels() >= settings.LevelRequirement;
}

DateTime FriendsArcadeSystem::GetTime() const { return _timeSystem.LocalTime(); }

DateTime FriendsArcadeSystem::GetCurrentTimeFrameStart() const {
  const DateTime now = GetTime();
  // With a start hour of 6, 03:00 on the 10th gives 06:00 on the 10th, which is still ahead, so
  // the frame began at 06:00 on the 9th. At exactly 06:00 the new frame has begun.
  const DateTime start = now.Date().AddHours(_friendArcadeConfig.Settings().TimeFrameStartHour);
  return start > now ? start.AddDays(-1) : start;
}

DateTime FriendsArcadeSystem::GetNextTimeFrameStart() const {
  return GetCurrentTimeFrameStart().AddDays(1);
}

// No daily flag has to be reset, since the claim time simply falls behind the moving frame start.
// With a start hour of 6, a claim at 20:00 on the 9th still counts at 03:00 on the 10th, but no
// longer at 07:00.
bool FriendsArcadeSystem::HasPlayedInCurrentTimeFrame() const {
  return _applicationUserStateModel.RewardClaimedDateTime() > GetCurrentTimeFrameStart();
}

// Indexes outside the ladder are clamped to its ends: for 10, 20, 50, index 1 gives 20 and index 3
// gives 50. On the last step the next amount equals the current one, so GetRewardIncrease gives 0.
int FriendsArcadeSystem::GetRewardAmount(int index) const {
  const auto& ladder = _friendArcadeConfig.Settings().RewardIncreaseLadder;
  // Must come first, because front() and back() are undefined on an empty vector.
  if (ladder.empty()) return 0;
  if (index >= static_cast<int>(ladder.size())) return ladder.back();
  if (index <= 0) return ladder.front();
  return ladder[static_cast<std::size_t>(index)];
}

const std::string& FriendsArcadeSystem::GetRewardCurrencyId() const {
  return _friendArcadeConfig.Settings().RewardCurrency;
}

// Stores the icon in _rewardIcon instead of returning it; a currency without a wallet instance
// gets an empty sprite.
void FriendsArcadeSystem::GetRewardIcon() {
  const auto* instance = _walletWrapper.GetCurrencyInstance(GetRewardCurrencyId());
  _rewardIcon = instance ? ICurrencyExtentions::GetIcon(&instance->Currency()) : Sprite{};
}

bool FriendsArcadeSystem::WelcomePopupShown() const {
  return _applicationUserStateModel.WelcomePopupShown();
}

void FriendsArcadeSystem::SetWelcomePopupShown() {
  _applicationUserStateModel.SetWelcomePopupShown();
}

void FriendsArcadeSystem::ViewOpened(CoinDropSystem& board, const Friends& friends,
                                     FriendsArcadeState state) {
  // Reward slots copy _rewardIcon when they are built, so it has to be loaded before either branch
  // below.
  GetRewardIcon();
  const auto stored = _applicationUserStateModel.SlotModels();
  if (!stored.empty()) {
    _coinDropSlots = CreateCoinDropSlotModelsFromSerializable(stored, friends);
    _rewardLadderIndex = _applicationUserStateModel.CurrentRewardLadderIndex();
  } else {
    // Reset before dealing, since the texts of the new slots are worked out from this index.
    _rewardLadderIndex = 0;
    _coinDropSlots = GenerateSlotModels(friends);
  }
  _coinDropSystem = board;
  // Dealing shuffles the slots after they were numbered, so a slot made as number 2 may now stand
  // at position 7. Renumbering makes SlotIndex match the position that GetSlot looks up.
  for (std::size_t i = 0; i < _coinDropSlots.size(); ++i)
    _coinDropSlots[i]->SlotIndex = static_cast<int>(i);
  if (state == FriendsArcadeState::Open) board.Setup(_coinDropSlots);
}

std::shared_ptr<CoinDropSlotModel> FriendsArcadeSystem::GetSlot(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(_coinDropSlots.size())) return nullptr;
  return _coinDropSlots[static_cast<std::size_t>(slotIndex)];
}

void FriendsArcadeSystem::DropCoin() {
  UpdateUserState();
  if (_coinDropSystem) _coinDropSystem->DropCoin();
}

void FriendsArcadeSystem::CoinLandedInSlot(SlotType /*slotType*/, int /*slotIndex*/) {
  if (_coinDropSystem) _coinDropSystem->DisableApplyForce();
}

void FriendsArcadeSystem::CoinLandedInFriendSlot(int slotIndex) {
  TrackEngagement("1", kDropUnit);
  // The climb comes before any slot is rebuilt, so that the new texts show the new step. A caller
  // that wants the increase just won must read GetRewardIncrease before this call.
  ++_rewardLadderIndex;
  if (slotIndex >= 0 && slotIndex < static_cast<int>(_coinDropSlots.size()))
    _coinDropSlots[static_cast<std::size_t>(slotIndex)] = GetRewardSlotModel(slotIndex);
  // Runs after the landed slot has been replaced, and before the save and the board setup, so that
  // both receive the refreshed texts.
  UpdateAllRewardSlots();
  UpdateUserState();
  if (_coinDropSystem) _coinDropSystem->Setup(_coinDropSlots);
}

void FriendsArcadeSystem::CoinLandedInRewardSlot(ITransactionController& transactionController) {
  // The same amount goes to tracking and to the transaction, so the two agree.
  const int amount = GetCurrentRewardAmount();
  TrackEngagement(std::to_string(amount), GetRewardCurrencyId());
  transactionController.HandleTransaction(TransactionResourceKeys::Receive(
      {kGrantReason}, {{.Key = GetRewardCurrencyId(), .Amount = amount}}));
  // Only the stored board is emptied. The slots and the ladder index in memory stay until the next
  // ViewOpened, so GetSlot still answers after the payout.
  _applicationUserStateModel.SetSlotModels({});
  _applicationUserStateModel.SetRewardTimeStamp(GetTime());
}

FriendsArcadeSystem::Slots FriendsArcadeSystem::GenerateSlotModels(const Friends& friends) {
  // With a minimum of 3 reward slots, at most 6 of the 9 can be friends. A player with 4 friends
  // gets 4 friend slots and 5 reward slots.
  const int maxFriends = _numSlots - _friendArcadeConfig.Settings().MinimumRewardSlots;
  const Friends taking = GetFriendsForCoinDrop(friends, maxFriends);
  Slots slots;
  for (const auto& friendModel : taking) {
    slots.push_back(GetFriendSlotModel(static_cast<int>(slots.size()), friendModel->ProfileImage(),
                                       friendModel->UserId()));
  }
  while (static_cast<int>(slots.size()) < _numSlots)
    slots.push_back(GetRewardSlotModel(static_cast<int>(slots.size())));
  return RandomizeList(std::move(slots));
}

FriendsArcadeSystem::Friends FriendsArcadeSystem::GetFriendsForCoinDrop(const Friends& friends,
                                                                        int maxAmountOfFriends) {
  if (static_cast<int>(friends.size()) <= maxAmountOfFriends) return friends;
  // Shuffling a copy before cutting it gives each friend the same chance of a place and leaves the
  // caller's list as it was.
  Friends chosen = RandomizeList(friends);
  // The max keeps a negative limit, from a minimum above nine, from turning into a huge size.
  chosen.resize(static_cast<std::size_t>(std::max(0, maxAmountOfFriends)));
  return chosen;
}

// Shuffles by giving each element one random key and sorting on the keys. Drawing them beforehand
// keeps the comparisons consistent during the sort, and the projection onto the key means that T
// needs no ordering.
template <class T>
std::vector<T> FriendsArcadeSystem::RandomizeList(std::vector<T> list) {
  std::vector<std::pair<double, T>> keyed;
  for (auto& element : list) keyed.emplace_back(Random::Shared().NextDouble(), std::move(element));
  std::ranges::stable_sort(keyed, {}, &std::pair<double, T>::first);
  std::vector<T> sorted;
  for (auto& [key, element] : keyed) sorted.push_back(std::move(element));
  return sorted;
}

std::shared_ptr<CoinDropSlotModel> FriendsArcadeSystem::GetRewardSlotModel(int index) const {
  auto slot = std::make_shared<CoinDropSlotModel>();
  slot->SlotType = SlotType::Reward;
  slot->SlotIndex = index;
  slot->SlotText = std::to_string(GetCurrentRewardAmount());
  slot->SlotSprite = _rewardIcon;
  slot->FriendId = 0;
  return slot;
}

std::shared_ptr<CoinDropSlotModel> FriendsArcadeSystem::GetFriendSlotModel(
    int index, Sprite picture, std::int64_t friendId) const {
  auto slot = std::make_shared<CoinDropSlotModel>();
  slot->SlotType = SlotType::Friend;
  slot->SlotIndex = index;
  // The text is fixed when the slot is built: on step 20 of the ladder 10, 20, 50 it reads "+30".
  slot->SlotText = IncreaseText(GetRewardIncrease());
  slot->SlotSprite = std::move(picture);
  slot->FriendId = friendId;
  return slot;
}

// Rebuilds friend slots as well as reward slots, because both texts depend on the ladder index.
// The slots are new objects, so a pointer taken earlier from GetSlot keeps the old text.
void FriendsArcadeSystem::UpdateAllRewardSlots() {
  for (std::size_t i = 0; i < _coinDropSlots.size(); ++i) {
    const auto& slot = _coinDropSlots[i];
    const int index = static_cast<int>(i);
    // `slot` refers to the element being replaced; this works because the right side is finished
    // before the assignment.
    _coinDropSlots[i] = slot->SlotType() == SlotType::Friend
                            ? GetFriendSlotModel(index, slot->SlotSprite(), slot->FriendId())
                            : GetRewardSlotModel(index);
  }
}

void FriendsArcadeSystem::UpdateUserState() {
  _applicationUserStateModel.SetSlotModels(GetSerializableCoinDropSlotModels());
  _applicationUserStateModel.SetCurrentRewardLadderIndex(_rewardLadderIndex);
  _applicationUserStateModel.SetLastPlayedTime(GetTime());
}

// Sprites are left out of the record; restoring takes them from the reward icon and the current
// friends list.
std::vector<SerializableCoinDropSlotModel> FriendsArcadeSystem::GetSerializableCoinDropSlotModels()
    const {
  std::vector<SerializableCoinDropSlotModel> stored;
  for (const auto& slot : _coinDropSlots) {
    stored.push_back({.SlotType = slot->SlotType(),
                      .SlotIndex = slot->SlotIndex(),
                      .SlotText = slot->SlotText(),
                      .FriendId = slot->FriendId()});
  }
  return stored;
}

FriendsArcadeSystem::Slots FriendsArcadeSystem::CreateCoinDropSlotModelsFromSerializable(
    const std::vector<SerializableCoinDropSlotModel>& stored, const Friends& friends) const {
  Slots slots;
  for (const auto& record : stored) {
    auto slot = std::make_shared<CoinDropSlotModel>();
    slot->SlotType = record.SlotType;
    slot->SlotIndex = record.SlotIndex;
    slot->SlotText = record.SlotText;
    slot->FriendId = record.FriendId;
    slot->SlotSprite = record.SlotType == SlotType::Reward
                           ? _rewardIcon
                           : GetFriendAvatarImage(record.FriendId, friends);
    slots.push_back(std::move(slot));
  }
  return slots;
}

// A stored friend who is no longer in the list yields an empty sprite, while the slot itself stays
// a friend slot.
Sprite FriendsArcadeSystem::GetFriendAvatarImage(std::int64_t friendId, const Friends& friends) {
  for (const auto& friendModel : friends) {
    if (friendModel->UserId() == friendId) return friendModel->ProfileImage();
  }
  return {};
}

void FriendsArcadeSystem::TrackEngagement(std::string receivedAmounts,
                                          std::string receivedUnits) const {
  tracking::TrackingApi::Trackeconomy_engagement({.EconReason = kReason,
                                                  .EconReceivedAmounts = std::move(receivedAmounts),
                                                  .EconReceivedUnits = std::move(receivedUnits),
                                                  .EconSpentAmount = 1.0f,
                                                  .EconSpentUnit = kDropUnit,
                                                  .EconTransactionId = kNoTransactionId,
                                                  .EconFailReason = ""});
}

}  // namespace tessary::social
