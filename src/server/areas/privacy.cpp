// The terms, and a player's requests for a copy or the removal of their data. No e-mail is sent: a
// copy is fetched from /privacy/copy/PASSWORD.
#include "backend/connector/records/privacy_records.h"
#include "platform/core/time/clock.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

using namespace orbell;

// The primary keys allow one copy and one removal for each player. RequestCopy overwrites its row
// on a repeat, while RequestRemoval keeps the first.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS data_copies(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    email TEXT, password TEXT, created_at INTEGER);
  CREATE TABLE IF NOT EXISTS data_removals(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    email TEXT, created_at INTEGER);
)";

constexpr int kCopyReadyAfterMinutes = 1, kCopyKeptDays = 7, kRemovalGraceDays = 14;
constexpr std::size_t kLongestEmail = 254, kPasswordLength = 16;

// The state is worked out from the creation time at each reading and is not stored. A copy asked
// for at 12:00 is PENDING until 12:01, READY from 12:01 exactly, and EXPIRED from 12:00 seven days
// later.
std::string CopyState(std::int64_t createdAt, DateTime now) {
  const DateTime created = DateTime::FromUnixMilliseconds(createdAt);
  if (now < created.AddMinutes(kCopyReadyAfterMinutes)) return "PENDING";
  return now < created.AddDays(kCopyKeptDays) ? "READY" : "EXPIRED";
}

// The common answer of this area's requests, read afresh after their writes. Each loop runs at
// most once, since user_id is the primary key; without a row the matching part of the response
// keeps its defaults.
PrivacyResponse Status(Call& call) {
  PrivacyResponse response;
  for (const Row& row :
       call.Db.Query("SELECT email, password, created_at FROM data_copies WHERE user_id = ?",
                     {call.UserId})) {
    const std::string state = CopyState(row[2].Int(), call.Now);
    // The password is handed out while the copy is READY and is left empty before and after.
    response.DataRequestStatus = {.UserId = call.UserId,
                                  .Email = row[0].Text(),
                                  .State = state,
                                  .Password = state == "READY" ? row[1].Text() : ""};
  }
  for (const Row& row : call.Db.Query(
           "SELECT email, created_at FROM data_removals WHERE user_id = ?", {call.UserId})) {
    // A removal has no other state to report: cancelling deletes the row, and so does carrying it
    // out, along with the account.
    response.DataRemovalStatus = {.UserId = call.UserId,
                                  .State = "PENDING",
                                  .Email = row[0].Text(),
                                  .TimeCreated = row[1].Int()};
  }
  return response;
}

// Asks for an @ somewhere and at most 254 bytes. Empty text fails, having no @, which is why
// RequestRemoval tests for it first.
void CheckEmail(const std::string& email) {
  if (email.size() > kLongestEmail || email.find('@') == email.npos)
    throw Refusal("bad request", "That is not an e-mail address");
}

PrivacyResponse RequestCopy(Call& call, const RequestDataDumpRequest& request) {
  CheckEmail(request.Email);
  // Asking again replaces the password and the time, so the earlier address stops working and the
  // waiting minute starts over.
  call.Db.Execute(
      "INSERT INTO data_copies VALUES(?, ?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET"
      " email = excluded.email, password = excluded.password,"
      " created_at = excluded.created_at",
      {call.UserId, request.Email, NewSecret().substr(0, kPasswordLength),
       call.Now.ToUnixMilliseconds()});
  return Status(call);
}

// Asking again does not put the day off.
PrivacyResponse RequestRemoval(Call& call, const RequestDataRemovalRequest& request) {
  // The address is optional for a removal, but one that is given must pass.
  if (!request.Email.empty()) CheckEmail(request.Email);
  call.Db.Execute("INSERT INTO data_removals VALUES(?, ?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, request.Email, call.Now.ToUnixMilliseconds()});
  return Status(call);
}

// Looked for first, so that a request with nothing due writes nothing and waits for no writer.
void RemoveWhatIsDue(Database& db, DateTime now) {
  // The latest creation time that is due: at 10:00 on 20 March it is 10:00 on 6 March, and a
  // request made at that moment or earlier is carried out.
  const std::int64_t due = now.AddDays(-kRemovalGraceDays).ToUnixMilliseconds();
  if (!db.Exists("SELECT 1 FROM data_removals WHERE created_at <= ?", {due})) return;
  // Deleting the account takes along the rows that refer to it with ON DELETE CASCADE. The removal
  // request is one of them, so the check above finds nothing the next time.
  db.Execute(
      "DELETE FROM accounts WHERE id IN (SELECT user_id FROM data_removals WHERE created_at <= ?)",
      {due});
}

// Serves a page without a login: the password in the path alone decides whose data is read.
Answer ServeCopy(Api& api, const std::string& password) {
  const ConnectionPool::Lease db = api.Databases().Take();
  const auto copies =
      db->Query("SELECT user_id, created_at FROM data_copies WHERE password = ?", {password});
  const DateTime now = Clock::UtcNow();
  // Unknown, pending and expired copies get the same 404. The test for empty must come first, as
  // it guards copies[0].
  if (copies.empty() || CopyState(copies[0][1].Int(), now) != "READY") return {.Status = 404};

  // A page request brings no envelope, so an empty one is used, with the copy's owner as the
  // caller. That lets SessionUserOf work here as it does for a logged-in player.
  const Json envelope = JsonObject();
  Call call{api, *db, api.Content(), envelope, now, copies[0][0].Int()};
  JsonObject documents;
  // Each document is filed under "type/namespace" and goes in as a string, exactly as stored,
  // rather than as nested JSON.
  for (const Row& row : call.Db.Query(
           "SELECT type, namespace, document FROM user_states WHERE user_id = ?", {call.UserId}))
    documents[row[0].Text() + "/" + row[1].Text()] = row[2].Text();
  return {.Body = WriteJson(JsonObject{{"account", ToJson(SessionUserOf(call, call.UserId))},
                                       {"documents", documents}})};
}

// For a request that has nothing to say but who asks.
auto Changing(Sql statement) {
  // The statement must have exactly one placeholder, which receives the caller's id. The inner
  // function takes any request type, so one helper serves several routes.
  return [statement](Call& call, const auto&) {
    call.Db.Execute(statement, {call.UserId});
    return Status(call);
  };
}

}  // namespace

void AddPrivacy(Api& api) {
  api.Db().RunScript(kSchema);
  // No timer carries out removals: a due account goes when the next request arrives, whoever sends
  // it.
  api.BeforeRequest.push_back(RemoveWhatIsDue);
  api.Route<RequestDataDumpRequest>(RequestCopy);
  api.Route<RequestDataRemovalRequest>(RequestRemoval);
  api.Route<CancelDataRemovalRequest>(Changing("DELETE FROM data_removals WHERE user_id = ?"));
  api.Route<AcceptTermsRequest>(Changing("UPDATE accounts SET accepted_terms = 1 WHERE id = ?"));
  api.Route<GetPrivacyRequestStatusRequest>([](Call& call, const auto&) { return Status(call); });
  api.Page("/privacy/copy/",
           [&api](const PageRequest& request) { return ServeCopy(api, request.Path); });
}

}  // namespace tessary::server
