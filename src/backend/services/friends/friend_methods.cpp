#include "backend/services/friends/friend_methods.h"

#include "backend/connector/cache/orbell_cache.h"

namespace tessary::vantor {
namespace {

using namespace orbell;

CorePlayerData PlayerOf(const SessionUser& user) {
  CorePlayerData player;
  player.Set(user);
  return player;
}

std::vector<CorePlayerData> PlayersOf(const std::vector<User>& users) {
  std::vector<CorePlayerData> players;
  for (const User& user : users) players.emplace_back().Set(user);
  return players;
}

}  // namespace

Task<> FriendMethods::SendFriendRequest(std::int64_t userId) {
  return Send(RequestInviteToFriendship{.FriendUserId = userId});
}
Task<> FriendMethods::AcceptFriendRequest(std::int64_t userId) {
  return Send(RequestAcceptFriendshipInvite{.FriendUserId = userId});
}
Task<> FriendMethods::DeclineFriendRequest(std::int64_t userId) {
  return Send(RequestDeclineFriendshipInvite{.FriendUserId = userId});
}
Task<> FriendMethods::TerminateFriendship(std::int64_t userId) {
  return Send(RequestTerminateFriendship{.FriendUserId = userId});
}

Task<FriendshipListData> FriendMethods::GetFriendshipList() {
  RequestListFriends request;
  request.CopyCacheKeys(_cache.GetCacheEntry<CacheableFriendshipList>("friendshipList"));
  const auto list = _cache.DoCache(co_await Send(std::move(request)));
  if (!list) throw DataError("The held friendship list is gone");
  co_return {PlayersOf(list->Users), PlayersOf(list->PendingFriendshipRequestsReceived),
             PlayersOf(list->PendingFriendshipRequestsSent)};
}

Task<OnlineStatusResponse> FriendMethods::CheckOnlineStatusForUsers(
    std::vector<std::int64_t> userIds) {
  return Send(RequestCheckOnlineStatusForUsers{.FriendsToCheck = std::move(userIds)});
}

Task<CorePlayerData> FriendMethods::FindFriend(std::string username) {
  co_return PlayerOf(co_await Send(RequestFindFriend{.User = {User{.Username = username}}}));
}

Task<CorePlayerData> FriendMethods::Follow(std::int64_t userId) {
  co_return PlayerOf(co_await Send(RequestAddFriend{.User = {User{.UserId = userId}}}));
}

Task<CorePlayerData> FriendMethods::Unfollow(std::int64_t userId) {
  co_return PlayerOf(co_await Send(RequestRemoveFriend{.User = {User{.UserId = userId}}}));
}

}  // namespace tessary::vantor
