/*
 * Keeps text documents for players, each found by its user, type and namespace. Batched and single
 * requests run the same Read and Write, which Batched and Single wrap to fit their routes. Both
 * operations first have AccessTo check the namespace and look up what the type allows, then
 * compare the document's owner with the caller before they touch the table. ReadUserState skips
 * those checks, so code that calls it directly must decide for itself who may see the result.
 */
#include "server/areas/user_states.h"

#include <fmt/format.h>

#include "backend/connector/errors.h"
#include "backend/connector/records/user_state_records.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

using namespace orbell;

// A missing namespace is stored as empty text, not NULL: SQLite treats NULLs in this key as
// distinct, so the upsert would add a row each time.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS user_states(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, type TEXT, namespace TEXT,
    document TEXT, PRIMARY KEY(user_id, type, namespace));
)";

// What a player may keep: documents of the whole kAccess, and the length of each.
constexpr std::int64_t kMostDocuments = 64;
// Counted in bytes, not characters: 256 << 10 is 262,144, and a document of exactly that length is
// still accepted.
constexpr std::size_t kLongestDocument = 256 << 10;

// Two flags are enough, since Read lets owners see their own documents of any listed type and
// Write refuses everyone else.
struct Access {
  std::string_view Type;
  bool OthersMayRead;
  bool OwnerMayWrite;
};

// A type not listed here is refused. Documents of kPublicRead can't be written through these
// requests, even by their owner.
constexpr Access kAccess[] = {
    {"private_client_read_write_type", false, true},
    {"private_client_only_read_write_type", false, true},
    {kPublicRead, true, false},
    {kPublicReadWrite, true, true},
};

// The validator's exception becomes a Refusal that keeps its message. The reference returned
// points into kAccess, so it stays valid.
const Access& AccessTo(const UserStateRequestElement& element) {
  try {
    UserStateValidator::ValidateNamespace(element.UserStateNamespace);
  } catch (const std::invalid_argument& error) {
    throw Refusal("bad request", error.what());
  }
  const auto* access = std::ranges::find(kAccess, element.UserStateType, &Access::Type);
  return access != std::end(kAccess) ? *access
                                     : throw Refusal("bad request", "No such user state type");
}

// A document that was never written is answered with empty text, not refused.
UserStateResponseElement Read(Call& call, const UserStateRequestElement& element) {
  if (!AccessTo(element).OthersMayRead && element.RequestedUserId != call.UserId) {
    throw Refusal(ServerError::kWrongUser, "That document is private");
  }
  return {ReadUserState(call.Db, element.RequestedUserId, element.UserStateType,
                        element.UserStateNamespace.value_or("")),
          element.RequestedUserId, element.UserStateType, element.UserStateNamespace};
}

UserStateResponseElement Write(Call& call, const UserStateRequestElement& element) {
  if (!AccessTo(element).OwnerMayWrite || element.RequestedUserId != call.UserId) {
    throw Refusal(ServerError::kWrongUser, "That document is not this player's to write");
  }
  if (element.UserStateData.size() > kLongestDocument) {
    throw Refusal("bad request",
                  fmt::format("A document holds {} KB at most", kLongestDocument >> 10));
  }
  const std::string nameSpace = element.UserStateNamespace.value_or("");
  // The limit counts documents of all types together and applies just to new ones: a player with
  // 64 can still overwrite any of them, but a 65th is refused.
  const bool isNew =
      !call.Db.Exists("SELECT 1 FROM user_states WHERE user_id = ? AND type = ? AND namespace = ?",
                      {call.UserId, element.UserStateType, nameSpace});
  if (isNew &&
      call.Db.QueryValue("SELECT COUNT(*) FROM user_states WHERE user_id = ?", {call.UserId})
              ->Int() >= kMostDocuments) {
    throw Refusal("bad request",
                  fmt::format("A player keeps {} documents at most", kMostDocuments));
  }
  call.Db.Execute(
      "INSERT INTO user_states VALUES(?, ?, ?, ?) ON CONFLICT(user_id, type, namespace) DO"
      " UPDATE SET document = excluded.document",
      {call.UserId, element.UserStateType, element.UserStateNamespace.value_or(""),
       element.UserStateData});
  return Read(call, element);
}

using Operation = UserStateResponseElement (*)(Call&, const UserStateRequestElement&);

// The size is checked before any element runs. Elements then run in request order, so of two
// writes to one document the later stands, and a Refusal from one ends the batch without an
// answer.
auto Batched(Operation operation) {
  return [operation](Call& call, const auto& request) {
    if (request.RequestBatch.size() > UserStateValidator::kMaxUserStateBatchSize) {
      throw Refusal("bad request", "batch size too big");
    }
    UserStateBatchResponse response;
    for (const auto& element : request.RequestBatch)
      response.BatchedResponse.push_back(operation(call, element));
    return response;
  };
}

// The older endpoints name one document of the caller's with the members of a batch element.
auto Single(Operation operation) {
  // The user is overwritten after parsing, so an id in the envelope can't lead to another player's
  // document.
  return [operation](Call& call, const auto&) {
    auto element = FromJson<UserStateRequestElement>(call.Envelope);
    element.RequestedUserId = call.UserId;
    return operation(call, element);
  };
}

}  // namespace

// A missing document and an empty one look the same to the caller.
std::string ReadUserState(Database& db, std::int64_t userId, std::string_view type,
                          std::string_view nameSpace) {
  const auto document = db.QueryValue(
      "SELECT document FROM user_states WHERE user_id = ? AND type = ? AND namespace = ?",
      {userId, type, nameSpace});
  return document ? document->Text() : "";
}

void AddUserStates(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestReadUserStateBatched>(Batched(Read));
  api.Route<RequestWriteUserStateBatched>(Batched(Write));
  api.Route<RequestReadUserState2>(Single(Read));
  api.Route<RequestWriteUserState2>(Single(Write));
}

}  // namespace tessary::server
