// What a logged-in player changes about their account, and what they may read of others.
#include <fmt/format.h>

#include "backend/connector/errors.h"
#include "backend/connector/records/user_records.h"
#include "platform/core/text/numbers.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/photos.h"
#include "server/areas/statistics.h"

namespace tessary::server {
namespace {

using namespace orbell;

// The key of presence puts a player in one bucket for each namespace. In reports, reported_id is a
// plain number without a reference, so a report outlasts the reported account, but goes with the
// account of its sender.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS presence(
    user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE, namespace TEXT,
    reference_value BIGINT, seen_at BIGINT, PRIMARY KEY(user_id, namespace));
  CREATE TABLE IF NOT EXISTS reports(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, reported_id INTEGER,
    description TEXT, context TEXT);
)";

// The number of four-digit tags, 0000 to 9999. It is both the modulus and the limit on tries in
// UpdateUsername, so that each tag is tried exactly once.
constexpr int kTags = 10'000;

// Some requests repeat the player's id in their body; the session's id decides, and a different
// one is refused.
void CheckIsCaller(const Call& call, std::int64_t userId) {
  if (userId != call.UserId)
    throw Refusal(ServerError::kWrongUser, "That is another player's account");
}

// A partial update: members that the request leaves out keep their stored values. The id and the
// photo address are checked before anything is written.
SessionUser UpdateUser(Call& call, const RequestUpdateUserDict& request) {
  const Json changes = request.User;
  const auto text = [&](std::string_view name) { return TryGetMember<std::string>(changes, name); };
  const auto number = [&](std::string_view name) { return TryGetMember<int>(changes, name); };
  // Turns a missing member into NULL, so that COALESCE(?, column) below keeps the old value. Empty
  // text is not NULL: sending "" as applicationAvatarUrl clears the photo address, which is why
  // the check below lets it pass.
  const auto orKeep = [](const auto& value) {
    return value ? SqlValue(*value) : SqlValue(nullptr);
  };

  CheckIsCaller(call, GetMember<std::int64_t>(changes, "userId"));
  // Other players' devices fetch what is named here, so it must be the player's own photo.
  if (const auto address = text("applicationAvatarUrl"); address && !address->empty())
    RequireOwnPhoto(call, *address);
  // Name, e-mail and password each go through a function of their own, and only when sent; the
  // UPDATE that follows handles just the avatars, the photo address and the locale.
  if (const auto username = text("username")) SetUsername(call.Db, call.UserId, *username);
  if (const auto email = text("email")) SetEmail(call.Db, call.UserId, *email);
  if (const auto password = text("password")) SetPassword(call, call.UserId, *password);
  call.Db.Execute(
      "UPDATE accounts SET avatar = COALESCE(?, avatar), avatar2 = COALESCE(?, avatar2),"
      " avatar_url = COALESCE(?, avatar_url), locale = COALESCE(?, locale) WHERE id = ?",
      {orKeep(number("avatarId")), orKeep(number("avatarId2")),
       orKeep(text("applicationAvatarUrl")), orKeep(text("locale")), call.UserId});
  return SessionUserOf(call, call.UserId);
}

// Names need not be unique: the digits tell their bearers apart.
SessionUser UpdateUsername(Call& call, const RequestUpdateUsername& request) {
  CheckIsCaller(call, request.User.UserId);
  const std::string& name = request.User.UserNameForTag;
  CheckName(name);

  for (int tries = 0; tries < kTags; ++tries) {
    constexpr int kScatter = 7919;  // So that the digits do not count the players.
    // Player 3 starts at 3 * 7919 = 23757, which gives "3757", then tries "3758" and so on,
    // wrapping after "9999". As 7919 shares no factor with 10,000, neighbouring ids start at
    // different digits. The zero padding matters, because tags are compared as text.
    const std::string digits = fmt::format("{:04}", (call.UserId * kScatter + tries) % kTags);
    // Case is ignored, so "Ann" and "ann" draw on the same 10,000 tags. The caller's own row does
    // not count as taken; otherwise sending an unchanged name would push them off their own
    // digits.
    if (call.Db.Exists("SELECT 1 FROM accounts WHERE tag_name COLLATE NOCASE = ? AND tag_digits = "
                       "? AND id <> ?",
                       {name, digits, call.UserId})) {
      continue;
    }
    call.Db.Execute("UPDATE accounts SET tag_name = ?, tag_digits = ? WHERE id = ?",
                    {name, digits, call.UserId});
    return SessionUserOf(call, call.UserId);
  }
  // Reached only when every tag for this name belongs to someone else.
  throw Refusal(ServerError::kUserAlreadyExists, "Too many players have that name");
}

// An account holds one pair of tokens, so the device that registered last replaces the one before.
SessionUser RegisterPushId(Call& call, const RequestRegisterPushId& request) {
  call.Db.Execute("UPDATE accounts SET device_token = ?, messaging_token = ? WHERE id = ?",
                  {request.User.DeviceToken, request.User.MessagingToken, call.UserId});
  return SessionUserOf(call, call.UserId);
}

SessionUser UnregisterPushId(Call& call, const RequestUnregisterPushId& request) {
  // Clears the token only if it is still the one named. When a second device has registered in the
  // meantime, a late request from the first leaves the newer token in place.
  call.Db.Execute("UPDATE accounts SET messaging_token = NULL WHERE id = ? AND messaging_token = ?",
                  {call.UserId, request.User.MessagingToken});
  return SessionUserOf(call, call.UserId);
}

constexpr std::size_t kUsersRead = 200;

// Leaves out whoever has blocked the caller.
UserList ReadUsers(Call& call, const RequestReadUsers& request) {
  // A longer list is refused rather than cut short, so the caller is not left with a partial
  // answer that looks whole.
  if (request.UserIds.size() > kUsersRead)
    throw Refusal("bad request", fmt::format("At most {} users are read at once", kUsersRead));
  UserList list;
  for (const std::string& id : request.UserIds) {
    // Text that is no number becomes id 0 instead of failing the whole request. Ids for which no
    // user is found are skipped, so the list may be shorter than the request and must be matched
    // by id, not by position.
    const std::int64_t userId = TryParseNumber<std::int64_t>(id).value_or(0);
    if (HasBlocked(call.Db, userId, call.UserId)) continue;
    if (auto user = FindUser(call.Db, userId)) list.Users.push_back(std::move(*user));
  }
  return list;
}

// Refuses the caller's own id and ids without an account. Blocking someone twice changes nothing
// and still succeeds.
SessionUser Block(Call& call, const RequestBlockUser& request) {
  if (request.User.UserId == call.UserId || !FindUser(call.Db, request.User.UserId)) {
    throw Refusal(ServerError::kUserNotFound, "No other player has that id");
  }
  call.Db.Execute("INSERT INTO blocks VALUES(?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, request.User.UserId});
  return SessionUserOf(call, call.UserId);
}

// Unblocking a player who was not blocked deletes no row and is answered in the same way.
SessionUser Unblock(Call& call, const RequestUnblockUser& request) {
  call.Db.Execute("DELETE FROM blocks WHERE user_id = ? AND blocked_id = ?",
                  {call.UserId, request.User.UserId});
  return SessionUserOf(call, call.UserId);
}

Response Report(Call& call, const ReportUserRequest& request) {
  // The table has no key, so repeated reports are each kept. The context is stored as JSON text.
  call.Db.Execute("INSERT INTO reports VALUES(?, ?, ?, ?)",
                  {call.UserId, request.ReportedUserId, request.Description,
                   ToJsonText(request.ReportContext)});
  return {};
}

constexpr std::size_t kPresenceBuckets = 8;
constexpr int kMostOnlineUsers = 50;
// Counted over all the statistics requests together. With at most 50 users found, one search makes
// no more than 50 * 16 = 800 statistic reads.
constexpr std::size_t kMostStatistics = 16;
// A player drops out of FindOnline two minutes after their last presence update, so a client has
// to repeat it to stay visible.
constexpr auto kOnlineFor = 2min;

// The presence buckets that the request's sender says they are in, one per namespace.
Response UpdatePresence(Call& call, const RequestUpdateOnlinePresence&) {
  // The buckets travel in the envelope around the request, not in its body. Without them there is
  // nothing to record, and the request still succeeds.
  const auto status =
      TryGetMember<ApplicationActivityStatus>(call.Envelope, "applicationActivityStatus");
  if (!status) return {};
  if (status->PresenceBucketUpdates.size() > kPresenceBuckets)
    throw Refusal("bad request", "Too many presence buckets");
  // Moving to another bucket of the same namespace overwrites the row; if one update names a
  // namespace twice, the later entry stands.
  for (const OnlinePresenceBucketUpdate& bucket : status->PresenceBucketUpdates) {
    call.Db.Execute(
        "INSERT INTO presence VALUES(?, ?, ?, ?) ON CONFLICT (user_id, namespace) DO UPDATE SET "
        "reference_value = excluded.reference_value, seen_at = excluded.seen_at",
        {call.UserId, bucket.Namespace, bucket.ReferenceValue, call.Now.ToUnixMilliseconds()});
  }
  return {};
}

// Others of the bucket who were seen lately, with the statistics asked for. Whoever has blocked
// the caller is left out.
FindOnlineUsersResponse FindOnline(Call& call, const RequestFindOnlineUsers& request) {
  std::size_t statistics = 0;
  // Adds up the names of every request before any is read: lists of 10 and 6 names pass with 16,
  // while 10 and 7 are refused.
  for (const auto& wanted : request.StatisticsRequests) statistics += wanted.StatisticNames.size();
  if (statistics > kMostStatistics) throw Refusal("bad request", "Too many statistics");

  // A request for 500 becomes 50 and a negative one becomes 0. The lower bound matters, since
  // SQLite takes a negative LIMIT to mean no limit.
  const int wanted = std::clamp(request.DesiredNumberOfUsers, 0, kMostOnlineUsers);
  const std::int64_t since = (call.Now - TimeSpan(kOnlineFor)).ToUnixMilliseconds();
  FindOnlineUsersResponse response;
  // Blocks are filtered inside the query so that LIMIT counts only players who may be shown;
  // dropping them afterwards would return fewer than were wanted. The most recently seen come
  // first.
  for (const Row& row : call.Db.Query(
           "SELECT user_id FROM presence WHERE namespace = ? AND reference_value = ? AND seen_at "
           ">= ? AND user_id <> ? AND user_id NOT IN (SELECT user_id FROM blocks WHERE blocked_id "
           "= ?) ORDER BY seen_at DESC LIMIT ?",
           {request.OnlineNamespace, request.ReferenceValue, since, call.UserId, call.UserId,
            wanted})) {
    UserWithStats& found = response.Users.emplace_back();
    // Presence rows go with their account, so a user is expected for each row found.
    found.User = FindUser(call.Db, row[0].Int()).value();
    for (const auto& query : request.StatisticsRequests) {
      for (const std::string& name : query.StatisticNames) {
        found.StatisticEntries.push_back(
            ReadStatistic(call, found.User.UserId, name, query.Aggregation));
      }
    }
  }
  return response;
}

}  // namespace

void AddProfiles(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestUpdateUserDict>(UpdateUser);
  api.Route<RequestUpdateUsername>(UpdateUsername);
  api.Route<RequestRegisterPushId>(RegisterPushId);
  api.Route<RequestUnregisterPushId>(UnregisterPushId);
  api.Route<RequestReadUsers>(ReadUsers);
  api.Route<RequestBlockUser>(Block);
  api.Route<RequestUnblockUser>(Unblock);
  api.Route<ReportUserRequest>(Report);
  // Every request marks its sender as seen; this one also says in which buckets.
  api.Route<RequestUpdateOnlinePresence>(UpdatePresence);
  api.Route<RequestFindOnlineUsers>(FindOnline);
}

}  // namespace tessary::server
