// Friendships, invitations and who is online.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/user.h"

namespace tessary::orbell {

// Friends and the two directions of open invitations are separate lists, so a person who was only
// invited is not found in Users.
struct CacheableFriendshipList : CachedResponse {
  std::vector<User> Users;
  std::vector<User> PendingFriendshipRequestsReceived;
  std::vector<User> PendingFriendshipRequestsSent;

  // A constant without a user id, so the lists of two users on one device would have the same
  // identifier.
  std::string CacheIdentifier() const { return "friendshipList"; }
  bool HasUsers() const { return !Users.empty(); }
  bool HasPendingFriendshipRequestsReceived() const {
    return !PendingFriendshipRequestsReceived.empty();
  }
  bool HasPendingFriendshipRequestsSent() const { return !PendingFriendshipRequestsSent.empty(); }
  void Describe(Fields& f);
};

struct OnlineStatus {
  std::int64_t UserId = 0;
  bool Online = false;
  int ApplicationActivityId = 0;
  std::int64_t TimeSinceLastSeen = 0;
  void Describe(Fields& f);
};

struct OnlineStatusResponse : Response {
  std::vector<OnlineStatus> OnlineStatuses;
  void Describe(Fields& f);
};

// Answered by a bare Response, as accept, decline and terminate are. The changed lists are not
// part of that answer; RequestListFriends is the request that returns them.
struct RequestInviteToFriendship : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "friends/inviteFriend", .QueueId = "friends"};
  std::int64_t FriendUserId = 0;
  void Describe(Fields& f);
};

struct RequestAcceptFriendshipInvite : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "friends/acceptInvite", .QueueId = "friends"};
  std::int64_t FriendUserId = 0;
  void Describe(Fields& f);
};

struct RequestDeclineFriendshipInvite : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "friends/declineInvite", .QueueId = "friends"};
  std::int64_t FriendUserId = 0;
  void Describe(Fields& f);
};

struct RequestTerminateFriendship : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "friends/terminateFriendship", .QueueId = "friends"};
  std::int64_t FriendUserId = 0;
  void Describe(Fields& f);
};

// Adds no fields, so the Describe of CacheableRequest serves for it as well.
struct RequestListFriends : CacheableRequest<CacheableFriendshipList> {
  static constexpr APIAttribute kApi{.Uri = "friends/listFriends", .QueueId = "friends"};
};

struct RequestCheckOnlineStatusForUsers : Request<OnlineStatusResponse> {
  // The one friends request that switches AllowDuplicate off. Designated initializers must follow
  // the order in which APIAttribute declares its members, so a new one cannot be put just anywhere
  // in the list.
  static constexpr APIAttribute kApi{
      .Uri = "friends/checkOnlineStatus", .QueueId = "friends", .AllowDuplicate = false};
  std::vector<std::int64_t> FriendsToCheck;
  void Describe(Fields& f);
};

struct RequestFindFriend : Request<SessionUser> {
  // Names no queue and so keeps the default QueueId, unlike the requests under "friends/".
  static constexpr APIAttribute kApi{.Uri = "user/findFriend"};
  SessionUser User;  // only its Username is set
  void Describe(Fields& f);
};

struct RequestAddFriend : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "friends/addFriend", .QueueId = "friends"};
  // Inside this struct the member hides the type User that the friendship list uses; the type here
  // is SessionUser.
  SessionUser User;  // only its UserId is set
  void Describe(Fields& f);
};

struct RequestRemoveFriend : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "friends/removeFriend", .QueueId = "friends"};
  SessionUser User;  // only its UserId is set
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
