// Two players are friends when each has invited the other; an invitation alone is pending.
#include "backend/connector/errors.h"
#include "backend/connector/records/friends_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/population.h"
#include "server/core/cacheable.h"

namespace tessary::server {
namespace {

using namespace orbell;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS invitations(
    from_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
    to_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, PRIMARY KEY(from_id, to_id));
  CREATE TABLE IF NOT EXISTS follows(
    from_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
    to_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, PRIMARY KEY(from_id, to_id));
)";

constexpr auto kOnlineFor = 2min;

bool HasInvited(Call& call, std::int64_t from, std::int64_t to) {
  return call.Db.Exists("SELECT 1 FROM invitations WHERE from_id = ? AND to_id = ?", {from, to});
}

Response Invite(Call& call, std::int64_t other) {
  RequireReachable(call, other);
  // Looked for first: an insertion that adds nothing still takes the right to write, for which an
  // invitation sent again need not wait.
  if (!HasInvited(call, call.UserId, other)) {
    call.Db.Execute("INSERT INTO invitations VALUES(?, ?) ON CONFLICT DO NOTHING",
                    {call.UserId, other});
  }
  if (AcceptsFriendRequests(call.Db, other) && !HasInvited(call, other, call.UserId)) {
    call.Db.Execute("INSERT INTO invitations VALUES(?, ?) ON CONFLICT DO NOTHING",
                    {other, call.UserId});
  }
  return {};
}

Response Accept(Call& call, const RequestAcceptFriendshipInvite& request) {
  if (!HasInvited(call, request.FriendUserId, call.UserId))
    throw Refusal(ServerError::kEntityNotFound, "That player has sent no invitation");
  return Invite(call, request.FriendUserId);
}

Response Part(Call& call, std::int64_t other) {
  call.Db.Execute("DELETE FROM invitations WHERE (from_id, to_id) IN (VALUES(?1, ?2), (?2, ?1))",
                  {call.UserId, other});
  return {};
}

Response Decline(Call& call, const RequestDeclineFriendshipInvite& request) {
  return HasInvited(call, call.UserId, request.FriendUserId) ? Response()
                                                             : Part(call, request.FriendUserId);
}

CacheableFriendshipList List(Call& call, const RequestListFriends&) {
  CacheableFriendshipList list;
  for (const Row& row : call.Db.Query("SELECT to_id FROM invitations WHERE from_id = ?1 UNION "
                                      "SELECT from_id FROM invitations WHERE to_id = ?1",
                                      {call.UserId})) {
    const std::int64_t other = row[0].Int();
    auto& group = !HasInvited(call, call.UserId, other)   ? list.PendingFriendshipRequestsReceived
                  : !HasInvited(call, other, call.UserId) ? list.PendingFriendshipRequestsSent
                                                          : list.Users;
    group.push_back(FindUser(call.Db, other).value());
  }
  return UnlessHeld(call, std::move(list));
}

OnlineStatusResponse CheckOnline(Call& call, const RequestCheckOnlineStatusForUsers& request) {
  OnlineStatusResponse response;
  for (const std::int64_t userId : request.FriendsToCheck) {
    // A player who has blocked the caller is neither online nor away to them.
    if (HasBlocked(call.Db, userId, call.UserId)) continue;
    const TimeSpan away = call.Now - call.Server.LastSeen(userId).value_or(DateTime::UnixEpoch());
    response.OnlineStatuses.push_back({.UserId = userId,
                                       .Online = away < TimeSpan(kOnlineFor),
                                       .TimeSinceLastSeen = away.WholeMilliseconds()});
  }
  return response;
}

// By username, or by name and tag in any case: "Robin#0042". Only what is public is answered;
// the player may find himself.
User Find(Call& call, const RequestFindFriend& request) {
  const std::string& name = request.User.Username;
  const auto found = call.Db.QueryValue(
      "SELECT id FROM accounts WHERE username = ? OR LOWER(tag_name || '#' || tag_digits) = "
      "LOWER(?) ORDER BY id LIMIT 1",
      {name, name});
  const std::int64_t userId = found ? found->Int() : 0;
  if (userId != 0 && userId == call.UserId) return FindUser(call.Db, userId).value();
  return RequireReachable(call, userId);
}

User Follow(Call& call, const RequestAddFriend& request) {
  User other = RequireReachable(call, request.User.UserId);
  call.Db.Execute("INSERT INTO follows VALUES(?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, other.UserId});
  return other;
}

User Unfollow(Call& call, const RequestRemoveFriend& request) {
  call.Db.Execute("DELETE FROM follows WHERE from_id = ? AND to_id = ?",
                  {call.UserId, request.User.UserId});
  return FindUser(call.Db, request.User.UserId).value_or(User());
}

}  // namespace

void AddFriends(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestInviteToFriendship>(
      [](Call& call, const auto& request) { return Invite(call, request.FriendUserId); });
  api.Route<RequestTerminateFriendship>(
      [](Call& call, const auto& request) { return Part(call, request.FriendUserId); });
  api.Route<RequestAcceptFriendshipInvite>(Accept);
  api.Route<RequestDeclineFriendshipInvite>(Decline);
  api.Route<RequestListFriends>(List);
  api.Route<RequestCheckOnlineStatusForUsers>(CheckOnline);
  api.Route<RequestFindFriend>(Find);
  api.Route<RequestAddFriend>(Follow);
  api.Route<RequestRemoveFriend>(Unfollow);
}

}  // namespace tessary::server
