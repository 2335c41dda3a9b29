// The server without its sockets: checks each request's ticket and session, and runs its handler
// in one transaction on a connection of its own, beside the other requests. A transaction that
// meets another's changes is undone and run again, so a handler does nothing outside its database
// but through OutsideTransaction. What an answer only reads may be added to it once the
// transaction is committed (Call::AfterCommit). Each area (areas/) adds its tables and handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/connector/records/user.h"
#include "platform/core/data/data_error.h"
#include "platform/core/data/json.h"
#include "platform/core/text/bytes.h"
#include "platform/core/time/date_time.h"
#include "server/core/content.h"
#include "server/core/database.h"

namespace tessary::server {

class Api;

// Thrown by a handler to answer with an error. Whatever it changed is undone.
class Refusal : public std::runtime_error {
 public:
  // `message` is the short text that clients recognise.
  Refusal(std::string_view message, std::string description)
      : runtime_error(std::string(message)), Description(std::move(description)) {}

  std::string Description;
};

// A refusal that keeps what the request changed before it, such as a count of failed logins.
class StandingRefusal : public Refusal {
 public:
  using Refusal::Refusal;
};

// How a route's transactions begin. A route whose requests all change one shared row, such as a
// room, begins as a writer: writers of that row then wait for each other in turn, where a reader
// that turned writer would meet the one before it and start again.
enum class Begins { AsReader, AsWriter };

// An answer whose JSON, from its byte-order mark on, is already packed with gzip.
struct PackedAnswer {
  Bytes Gzip;
};

// One request under way.
struct Call {
  Api& Server;
  Database& Db;
  server::Content& Content;
  const Json& Envelope;
  DateTime Now;
  std::int64_t UserId = 0;  // Checked against the session; 0 where no login is needed.

  // A text member of the envelope; empty if it is absent.
  std::string Member(std::string_view name) const;
  // A tracking variable of the request; empty if it is absent.
  std::string Track(std::string_view key) const;

  // What `work` gives, worked out with no transaction open, as slow work such as hashing a
  // password must be. Once per request for each `key`. The handler is left and then run again
  // with the result, so `work` holds copies of what it needs, not references.
  std::string OutsideTransaction(const std::string& key, const std::function<std::string()>& work);

  // What completes the answer's JSON once the request's changes are committed, in a transaction
  // that only reads: what needs no lock of the changes, so that a busy row's next writer need
  // not wait for it.
  std::vector<std::function<void(Database&, Json& answer)>> AfterCommit;

  std::map<std::string, std::string, std::less<>>* Worked = nullptr;
  std::optional<Bytes> Packed;
};

// The outcome of a game request, before it is encrypted.
struct Reply {
  int Status;
  Json Body;
  std::optional<Bytes> Packed;  // In the place of the body, when the answer was packed before.
};

// What goes back over HTTP.
struct Answer {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

// A plain GET outside the game protocol.
struct PageRequest {
  std::string Path;  // What follows the page's prefix.
  std::map<std::string, std::string> Query;
};

// A request of the staff's tools, outside the game protocol: any method, with its headers.
struct StaffRequest {
  std::string Method;
  std::string Path;  // What follows the route's prefix.
  std::map<std::string, std::string> Query;
  std::map<std::string, std::string> Headers;  // Their names in lower case.
};

// A form posted outside the game protocol, such as an uploaded picture.
struct FormRequest {
  std::string Path;                           // What follows the form's prefix.
  std::map<std::string, std::string> Fields;  // Text fields and files alike, by name.
};

class Api {
 public:
  Api(ConnectionPool& store, server::Content& content);

  // A connection for set-up, and for tests between requests.
  Database& Db() { return _store.Own(); }
  ConnectionPool& Databases() { return _store; }
  server::Content& Content() { return _content; }

  // Answers the endpoint of `Request` with what `handler(call, request)` returns.
  template <class Request, class Handler>
  void Route(Handler handler, Begins begins = Begins::AsReader) {
    _routes[std::string(Request::kApi.Uri)] = {
        Request::kApi.RequiresLogin, begins == Begins::AsWriter,
        [begins](const Json&) { return begins; },
        [handler = std::move(handler)](Call& call) -> std::function<Json()> {
          auto answer = handler(call, FromJson<Request>(call.Envelope));
          if constexpr (std::is_same_v<decltype(answer), PackedAnswer>) {
            call.Packed = std::move(answer.Gzip);
            return [] { return Json(); };
          } else {
            // Turned into JSON once the transaction is over: a room's answer is large.
            return [answer = std::make_shared<decltype(answer)>(std::move(answer))] {
              return ToJson(*answer);
            };
          }
        }};
  }

  // The same, for a route of which some requests change a shared row and others only read it:
  // `begins` tells them apart.
  template <class Request, class Handler>
  void Route(Handler handler, Begins (*begins)(const Request&)) {
    Route<Request>(std::move(handler), Begins::AsWriter);
    _routes[std::string(Request::kApi.Uri)].Start = [begins](const Json& envelope) {
      try {
        return begins(FromJson<Request>(envelope));
      } catch (const DataError&) {
        // Refused by the handler, after the session is checked.
        return Begins::AsReader;
      }
    };
  }

  // Answers the GETs whose path begins with `prefix`.
  void Page(std::string prefix, std::function<Answer(const PageRequest&)> handler);

  // Answers the form POSTs whose path begins with `prefix`.
  void Form(std::string prefix, std::function<Answer(const FormRequest&)> handler);
  // Answers the staff's own requests below `prefix`, of any method.
  void Staff(std::string prefix, std::function<Answer(const StaffRequest&)> handler);

  // How areas take part in accounts: to fill a new one, and to complete one that is answered.
  std::vector<std::function<void(Call&, std::int64_t userId)>> OnAccountCreated;
  std::vector<std::function<void(Call&, orbell::SessionUser&)>> OnSessionUser;

  // Work that comes due with time. It stands even if the request is then refused.
  std::vector<std::function<void(Database&, DateTime now)>> BeforeRequest;

  // When the user's last request came, to within a minute, on any server of the database. Within
  // a request it reads the request's own connection.
  std::optional<DateTime> LastSeen(std::int64_t userId) const;

  // Neither throws: any failure is an error answer.
  Reply Post(std::string_view uri, const Json& envelope);
  Answer Get(std::string_view path, std::map<std::string, std::string> query);
  Answer PostForm(std::string_view path, std::map<std::string, std::string> fields);
  // Null when no staff route takes the path.
  std::optional<Answer> ForStaff(const StaffRequest& request);

  static Reply ErrorReply(const Refusal& refusal);

 private:
  struct Endpoint {
    bool RequiresLogin;
    // Whether some of its requests begin as writers: tried again, they all do.
    bool ChangesSharedRows;
    std::function<Begins(const Json& envelope)> Start;
    // Gives what makes the answer's JSON.
    std::function<std::function<Json()>(Call&)> Handle;
  };

  Reply Handle(std::string_view uri, const Json& envelope);
  void MarkSeen(Database& db, std::int64_t userId, DateTime now);

  ConnectionPool& _store;
  server::Content& _content;
  std::map<std::string, Endpoint, std::less<>> _routes;
  std::map<std::string, std::function<Answer(const PageRequest&)>> _pages;
  // When this server last wrote that a user was seen, so that it writes twice a minute at most.
  mutable std::mutex _seenMutex;
  std::map<std::int64_t, DateTime> _seenWritten;
  std::map<std::string, std::function<Answer(const FormRequest&)>> _forms;
  std::map<std::string, std::function<Answer(const StaffRequest&)>> _staff;
};

}  // namespace tessary::server
