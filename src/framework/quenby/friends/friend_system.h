// The player's friendships: friends, requests received and sent, and players followed. The last
// known lists are kept on the device, so a list shows at once while a fresh one is fetched. Each
// change shows at once, is sent, and ends with a full refresh; a change that the backend refuses
// is taken back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/models/model_descriptor.h"
#include "framework/quenby/players/players_system.h"

namespace tessary::vantor {
struct FriendshipListData;
}  // namespace tessary::vantor

namespace tessary::quenby {

class ITrackingSystem;
class StandardTrackingApi;

struct FriendList {
  std::vector<Player> Friends;
  std::vector<Player> PendingFriendRequests;  // received and not answered
  std::vector<Player> SentFriendRequests;     // and players followed
};

// The form that the device keeps.
struct FriendIdList {
  std::vector<std::int64_t> Friends;
  std::vector<std::int64_t> PendingFriendRequests;
  std::vector<std::int64_t> SentFriendRequests;

  bool operator==(const FriendIdList&) const = default;
  void Describe(Fields& f);
};

// The model that the screens make for each player.
class FriendConfig final : public Asset {
 public:
  const ModelDescriptor* PlayerModel() const { return _playerModel.get(); }
  void Describe(Fields& f) override;

 private:
  std::shared_ptr<ModelDescriptor> _playerModel;
};

namespace SocialEventType {
inline constexpr std::string_view FriendRequestSent = "friend_request_sent";
inline constexpr std::string_view AcceptedFriendRequest = "accepted_friend_request";
inline constexpr std::string_view DeclinedFriendRequest = "declined_friend_request";
inline constexpr std::string_view FriendshipTerminated = "friendship_terminated";
inline constexpr std::string_view FollowedFriend = "followed_friend";
inline constexpr std::string_view UnfollowedFriend = "unfollowed_friend";
}  // namespace SocialEventType

class IFriendSystem {
 public:
  virtual ~IFriendSystem() = default;

  // Players are fetched with these properties too.
  virtual void RegisterFriendProperty(std::string propertyName) = 0;
  // Asks the backend when forced or when the device has no list yet.
  virtual CachedResultValue<FriendList> GetFriends(bool forceRefresh) = 0;
  virtual CachedResultValue<FriendList> SendFriendRequest(std::int64_t userId) = 0;
  virtual CachedResultValue<FriendList> AcceptFriendRequest(std::int64_t userId) = 0;
  virtual CachedResultValue<FriendList> DeclineFriendRequest(std::int64_t userId) = 0;
  virtual CachedResultValue<FriendList> TerminateFriendship(std::int64_t userId) = 0;
  virtual CachedResultValue<FriendList> FollowFriend(std::int64_t userId) = 0;
  virtual CachedResultValue<FriendList> UnfollowFriend(std::int64_t userId) = 0;
  // From the kept lists; never asks the backend.
  virtual bool IsFriend(std::int64_t userId) = 0;
  virtual bool HasSentFriendRequest(std::int64_t userId) = 0;
  virtual bool HasPendingFriendRequest(std::int64_t userId) = 0;
  // The kept lists as players, from the players' cache.
  virtual FriendList GetCachedFriends() = 0;
};

class FriendSystem final : public IFriendSystem, public Owner {
 public:
  static constexpr std::string_view kCacheKey = "friendSystemCache";

  FriendSystem(IPlayersSystem& playersSystem, ITrackingSystem& trackingSystem,
               vantor::IFriendMethods& friendMethods, IPersistence& persistence);

  void RegisterFriendProperty(std::string propertyName) override;
  CachedResultValue<FriendList> GetFriends(bool forceRefresh) override;
  CachedResultValue<FriendList> SendFriendRequest(std::int64_t userId) override;
  CachedResultValue<FriendList> AcceptFriendRequest(std::int64_t userId) override;
  CachedResultValue<FriendList> DeclineFriendRequest(std::int64_t userId) override;
  CachedResultValue<FriendList> TerminateFriendship(std::int64_t userId) override;
  CachedResultValue<FriendList> FollowFriend(std::int64_t userId) override;
  CachedResultValue<FriendList> UnfollowFriend(std::int64_t userId) override;
  bool IsFriend(std::int64_t userId) override;
  bool HasSentFriendRequest(std::int64_t userId) override;
  bool HasPendingFriendRequest(std::int64_t userId) override;
  FriendList GetCachedFriends() override;

 private:
  enum class Change { Send, Accept, Decline, Terminate, Follow, Unfollow };

  FriendIdList CachedIds();
  void Store(const FriendList& list);
  CachedResultValue<FriendList> Refresh();
  Task<FriendList> Confirm(Task<std::vector<Player>> friends, Task<std::vector<Player>> received,
                           Task<std::vector<Player>> sent);
  CachedResultValue<FriendList> Apply(Change change, std::int64_t userId);
  Task<FriendList> Finish(Task<> sent, std::int64_t userId, FriendIdList before);
  void Undo(std::int64_t userId, const FriendIdList& before);

  IPlayersSystem& _playersSystem;
  StandardTrackingApi& _tracking;
  vantor::IFriendMethods& _friendMethods;
  IPersistence& _persistence;
  std::vector<std::string> _friendProperties;
};

}  // namespace tessary::quenby
