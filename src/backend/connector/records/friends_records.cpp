/*
 * Ties the friendship requests, their answers and the online states to their wire names. Requests
 * and answers pass the visitor to their base first, while OnlineStatus is a plain value inside
 * OnlineStatusResponse and has no base to describe. Invite, accept, decline and terminate name the
 * other person by a bare friendUserId; find, add and remove nest a whole SessionUser under "user",
 * so the two shapes cannot be swapped.
 */
#include "backend/connector/records/friends_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void CacheableFriendshipList::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("users", Users, kSingleOrArray);
  Wire{f}("pendingFriendshipRequestsReceived", PendingFriendshipRequestsReceived, kSingleOrArray);
  Wire{f}("pendingFriendshipRequestsSent", PendingFriendshipRequestsSent, kSingleOrArray);
}

void OnlineStatus::Describe(Fields& f) {
  Wire{f}("userId", UserId)("online", Online)("applicationActivityId", ApplicationActivityId);
  Wire{f}("timeSinceLastSeen", TimeSinceLastSeen);
}

void OnlineStatusResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("onlineStatuses", OnlineStatuses, kSingleOrArray);
}

void RequestInviteToFriendship::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("friendUserId", FriendUserId);
}

void RequestAcceptFriendshipInvite::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("friendUserId", FriendUserId);
}

void RequestDeclineFriendshipInvite::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("friendUserId", FriendUserId);
}

void RequestTerminateFriendship::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("friendUserId", FriendUserId);
}

void RequestCheckOnlineStatusForUsers::Describe(Fields& f) {
  Request::Describe(f);
  // Goes without a flag, while the lists in the answers above are passed with kSingleOrArray.
  Wire{f}("friendsToCheck", FriendsToCheck);
}

void RequestFindFriend::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestAddFriend::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestRemoveFriend::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

}  // namespace tessary::orbell
