#include "server/core/api.h"

#include <fmt/format.h>

#include <random>
#include <thread>

#include "backend/connector/envelope/payload.h"
#include "backend/connector/errors.h"
#include "platform/core/config/app_config.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/log/log.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/unicode.h"
#include "platform/core/time/clock.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS last_seen(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE, last_seen INTEGER);
)";

// A transaction that keeps meeting others' changes is given up after so many tries.
constexpr int kMostAttempts = 12;
// How stale a user's last request may be in the database.
constexpr auto kSeenEvery = std::chrono::seconds(30);
// The depth of arrays and objects that a request may nest, and the length of each array: what a
// handler repeats for each element stays bounded.
constexpr int kDeepest = 32;
constexpr std::size_t kLongestList = 1000;
// How far from the server's clock a ticket may be stamped. A client stamps each attempt as it sends
// it, on the server's clock as far as it knows it, so only a request kept from the wire is older;
// and a client whose clock is further off learns the server's from the refusal, and signs again.
constexpr std::int64_t kTicketWindowMilliseconds = 2 * 60 * 1000;

thread_local Database* tRequestDatabase = nullptr;

// A while that grows with each try and differs between requests, so that those that met do not
// meet again at once.
void WaitBeforeTry(int attempt) {
  // The second try takes the right to write first, and needs no wait.
  if (attempt == 1) return;
  thread_local std::minstd_rand chance(std::random_device{}());
  const int most = std::min(1 << attempt, 64);
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, most * 1000)(chance)));
}

// Asks the request to let go of its transaction while `Work` is done.
struct Deferred {
  std::string Key;
  std::function<std::string()> Work;
};

void CheckSignature(const Call& call, std::string_view uri) {
  const AppConfig& config = AppConfig::Current();
  const std::string ticket =
      orbell::ComputeTicket(config.SigningMixIn, call.Member("version"), uri,
                            call.Member("session"), call.Member("timestamp"));
  if (!ConstantTimeEquals(ticket, call.Member("ticket"))) {
    throw Refusal("invalid ticket", "The request is not signed correctly");
  }
  const auto stamp = TryParseNumber<std::int64_t>(call.Member("timestamp"));
  const std::int64_t now = call.Now.ToUnixMilliseconds();
  if (!stamp || *stamp < now - kTicketWindowMilliseconds ||
      *stamp > now + kTicketWindowMilliseconds) {
    throw Refusal(orbell::ServerError::kTicketOutOfTime,
                  fmt::format("The request is stamped more than {} s from the server's clock",
                              kTicketWindowMilliseconds / 1000));
  }
  if (!ConstantTimeEquals(config.ApplicationKey, call.Member("applicationKey"))) {
    throw Refusal("unknown application", "The request is meant for another application");
  }
}

// Every text of the request, names too, is UTF-8, and it nests and repeats within the limits.
bool IsWellFormed(const Json& json, int depth = 0) {
  if (depth > kDeepest) return false;
  if (json.is_string()) return IsValidUtf8(json.get_string());
  if (json.is_array()) {
    if (json.get_array().size() > kLongestList) return false;
    for (const Json& item : json.get_array())
      if (!IsWellFormed(item, depth + 1)) return false;
  }
  if (json.is_object()) {
    for (const auto& [name, value] : json.get_object())
      if (!IsValidUtf8(name) || !IsWellFormed(value, depth + 1)) return false;
  }
  return true;
}

}  // namespace

std::string Call::Member(std::string_view name) const {
  return TryGetMember<std::string>(Envelope, name).value_or("");
}

std::string Call::Track(std::string_view key) const {
  const auto tracks = TryGetMember<std::vector<Json>>(Envelope, "tracks");
  for (const Json& track : tracks.value_or(std::vector<Json>())) {
    if (TryGetMember<std::string>(track, "key") == key)
      return TryGetMember<std::string>(track, "value").value_or("");
  }
  return {};
}

std::string Call::OutsideTransaction(const std::string& key,
                                     const std::function<std::string()>& work) {
  if (!Worked || !Db.InsideTransaction()) return work();
  const auto found = Worked->find(key);
  if (found != Worked->end()) return found->second;
  throw Deferred{key, work};
}

Api::Api(ConnectionPool& store, server::Content& content) : _store(store), _content(content) {
  Database& db = _store.Own();
  const SchemaLock lock(db);
  db.InTransaction([&] {
    PrepareSchema(db);
    AddAllAreas(*this);
    db.RunScript(kSchema);
  });
}

void Api::Page(std::string prefix, std::function<Answer(const PageRequest&)> handler) {
  _pages[std::move(prefix)] = std::move(handler);
}

void Api::Form(std::string prefix, std::function<Answer(const FormRequest&)> handler) {
  _forms[std::move(prefix)] = std::move(handler);
}

std::optional<DateTime> Api::LastSeen(std::int64_t userId) const {
  Database& db = tRequestDatabase ? *tRequestDatabase : _store.Own();
  const auto seen = db.QueryValue("SELECT last_seen FROM last_seen WHERE user_id = ?", {userId});
  if (!seen) return std::nullopt;
  return DateTime::FromUnixMilliseconds(seen->Int());
}

void Api::MarkSeen(Database& db, std::int64_t userId, DateTime now) {
  {
    const std::lock_guard lock(_seenMutex);
    const auto written = _seenWritten.find(userId);
    if (written != _seenWritten.end() && now - written->second < TimeSpan(kSeenEvery)) return;
  }
  db.Execute(
      "INSERT INTO last_seen VALUES(?, ?) ON CONFLICT(user_id) DO UPDATE SET last_seen = "
      "excluded.last_seen",
      {userId, now.ToUnixMilliseconds()});
}

Reply Api::Post(std::string_view uri, const Json& envelope) {
  try {
    return Handle(uri, envelope);
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal);
  } catch (const DataError& error) {
    return ErrorReply({"bad request", error.what()});
  } catch (const DatabaseFull& error) {
    Log::Error(fmt::format("[Server] {} failed: {}", uri, error.what()));
    return ErrorReply(
        {orbell::ServerError::kInternalError, "The server cannot store more just now"});
  } catch (const DatabaseBusy& error) {
    Log::Warning(fmt::format("[Server] {} gave up: {}", uri, error.what()));
    return ErrorReply({orbell::ServerError::kInternalError, "The server is too busy just now"});
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] {} failed: {}", uri, error.what()));
    return ErrorReply({orbell::ServerError::kInternalError, "See the server's log"});
  }
}

Answer Api::Get(std::string_view path, std::map<std::string, std::string> query) {
  try {
    for (const auto& [prefix, handler] : _pages) {
      if (path.starts_with(prefix))
        return handler({std::string(path.substr(prefix.size())), std::move(query)});
    }
    return {.Status = 404};
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] GET failed: {}", error.what()));
    return {.Status = 500};
  }
}

void Api::Staff(std::string prefix, std::function<Answer(const StaffRequest&)> handler) {
  _staff[std::move(prefix)] = std::move(handler);
}

std::optional<Answer> Api::ForStaff(const StaffRequest& request) {
  for (const auto& [prefix, handler] : _staff) {
    if (!request.Path.starts_with(prefix)) continue;
    StaffRequest own = request;
    own.Path = request.Path.substr(prefix.size());
    try {
      return handler(own);
    } catch (const Refusal& refusal) {
      return Answer{400, refusal.Description, "text/plain"};
    } catch (const std::exception& error) {
      Log::Error(fmt::format("[Server] staff request failed: {}", error.what()));
      return Answer{.Status = 500};
    }
  }
  return std::nullopt;
}

Answer Api::PostForm(std::string_view path, std::map<std::string, std::string> fields) {
  try {
    for (const auto& [prefix, handler] : _forms) {
      if (path.starts_with(prefix))
        return handler({std::string(path.substr(prefix.size())), std::move(fields)});
    }
    return {.Status = 404};
  } catch (const Refusal& refusal) {
    return {400, refusal.Description, "text/plain"};
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] form POST failed: {}", error.what()));
    return {.Status = 500};
  }
}

Reply Api::ErrorReply(const Refusal& refusal) {
  return {orbell::kStatusServerError,
          ToJson(orbell::ServerErrorResponse{.Message = refusal.what(),
                                             .Description = refusal.Description,
                                             .ServerTime = Clock::UtcNow().ToUnixMilliseconds()}),
          std::nullopt};
}

Reply Api::Handle(std::string_view uri, const Json& envelope) {
  const auto route = _routes.find(uri);
  if (route == _routes.end()) {
    throw Refusal("unknown endpoint", fmt::format("This server does not offer \"{}\"", uri));
  }
  if (!IsWellFormed(envelope)) {
    throw Refusal("bad request",
                  "A text of the request is not UTF-8, or it nests too deep or lists too much");
  }

  ConnectionPool::Lease lease = _store.Take();
  Database& db = *lease;
  tRequestDatabase = &db;
  const ScopeExit forget([] { tRequestDatabase = nullptr; });

  Call call{*this, db, _content, envelope, Clock::UtcNow()};
  CheckSignature(call, uri);
  for (const auto& work : BeforeRequest) {
    for (int attempt = 1;; ++attempt) {
      try {
        db.InTransaction([&] { work(db, call.Now); });
        break;
      } catch (const DatabaseBusy&) {
        if (attempt == kMostAttempts) throw;
        WaitBeforeTry(attempt);
      }
    }
  }

  std::map<std::string, std::string, std::less<>> worked;
  call.Worked = &worked;
  std::function<Json()> answer;
  for (int attempt = 1; !answer; ++attempt) {
    call.Packed.reset();
    call.AfterCommit.clear();
    std::optional<Deferred> deferred;
    try {
      // After a conflict, the retry takes the right to write first, so that it cannot meet one;
      // one that may change a shared row begins as a writer first, which locks that row.
      if (attempt == 1 ? route->second.Start(envelope) == Begins::AsWriter
                       : attempt == 2 && route->second.ChangesSharedRows) {
        db.BeginAsWriter();
      } else {
        db.Begin(attempt > 1);
      }
      ScopeExit undo([&] { db.Rollback(); });
      std::function<Json()> made;
      try {
        if (route->second.RequiresLogin) call.UserId = Authenticate(call);
        made = route->second.Handle(call);
        if (route->second.RequiresLogin) MarkSeen(db, call.UserId, call.Now);
      } catch (const StandingRefusal& refusal) {
        db.Commit();
        undo.Dismiss();
        return ErrorReply(refusal);
      }
      db.Commit();
      undo.Dismiss();
      answer = std::move(made);
    } catch (const DatabaseBusy&) {
      if (attempt == kMostAttempts) throw;
      WaitBeforeTry(attempt);
    } catch (Deferred& outside) {
      deferred = std::move(outside);
    }
    if (deferred) worked[deferred->Key] = deferred->Work();
  }

  if (route->second.RequiresLogin) {
    const std::lock_guard lock(_seenMutex);
    auto& written = _seenWritten[call.UserId];
    if (call.Now - written >= TimeSpan(kSeenEvery)) written = call.Now;
  }
  if (call.Packed) return {orbell::kStatusOk, Json(), std::move(call.Packed)};
  Json body = answer();
  // What is changed is committed: from here on only reads are tried again.
  for (int attempt = 1; !call.AfterCommit.empty(); ++attempt) {
    try {
      // Each sets whole members, so that it may be run again.
      db.InTransaction([&] {
        for (const auto& complete : call.AfterCommit) complete(db, body);
      });
      break;
    } catch (const DatabaseBusy&) {
      if (attempt == kMostAttempts) throw;
      WaitBeforeTry(attempt);
    }
  }
  Json& status = body.as_object()["status"];
  if (!status.is_string() || status.get_string().empty()) status = "OK";
  return {orbell::kStatusOk, std::move(body), std::nullopt};
}

}  // namespace tessary::server
