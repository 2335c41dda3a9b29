// The friends module: friendships and their invitations, following, and who is online.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/friends_records.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/user/core_player_data.h"

namespace tessary::vantor {

struct FriendshipListData {
  std::vector<CorePlayerData> Friends, PendingFriendRequestsReceived, PendingFriendRequestsSent;

  bool HasFriends() const { return !Friends.empty(); }
  bool HasPendingFriendRequestsReceived() const { return !PendingFriendRequestsReceived.empty(); }
  bool HasPendingFriendRequestsSent() const { return !PendingFriendRequestsSent.empty(); }
};

class IFriendMethods {
 public:
  virtual ~IFriendMethods() = default;

  virtual Task<> SendFriendRequest(std::int64_t userId) = 0;
  virtual Task<> AcceptFriendRequest(std::int64_t userId) = 0;
  virtual Task<> DeclineFriendRequest(std::int64_t userId) = 0;
  virtual Task<> TerminateFriendship(std::int64_t userId) = 0;
  virtual Task<FriendshipListData> GetFriendshipList() = 0;
  virtual Task<orbell::OnlineStatusResponse> CheckOnlineStatusForUsers(
      std::vector<std::int64_t> userIds) = 0;
  virtual Task<CorePlayerData> FindFriend(std::string username) = 0;
  virtual Task<CorePlayerData> Follow(std::int64_t userId) = 0;
  virtual Task<CorePlayerData> Unfollow(std::int64_t userId) = 0;
};

class FriendMethods final : public VantorMethods, public IFriendMethods {
 public:
  using KnownAs = ModuleTypes<IFriendMethods>;

  explicit FriendMethods(const VantorMethodsParams& params)
      : VantorMethods(params), _cache(params.OrbellCache) {}

  Task<> SendFriendRequest(std::int64_t userId) override;
  Task<> AcceptFriendRequest(std::int64_t userId) override;
  Task<> DeclineFriendRequest(std::int64_t userId) override;
  Task<> TerminateFriendship(std::int64_t userId) override;
  Task<FriendshipListData> GetFriendshipList() override;
  Task<orbell::OnlineStatusResponse> CheckOnlineStatusForUsers(
      std::vector<std::int64_t> userIds) override;
  Task<CorePlayerData> FindFriend(std::string username) override;
  Task<CorePlayerData> Follow(std::int64_t userId) override;
  Task<CorePlayerData> Unfollow(std::int64_t userId) override;

 private:
  orbell::OrbellCache& _cache;
};

}  // namespace tessary::vantor
