#include "server/areas/analytics.h"

#include "backend/connector/records/settings_records.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

using namespace orbell;
using Variables = std::map<std::string, std::string>;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS analytics(
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, name TEXT,
    variables TEXT, message_id TEXT UNIQUE, received_at INTEGER);
)";

constexpr int kEventsKept = 10'000;

Variables ToVariables(const std::vector<KeyValue>& tracks) {
  Variables variables;
  for (const KeyValue& track : tracks) variables[track.Key] = track.Text();
  return variables;
}

// An event that comes again, in a batch that was sent twice, is known by its message id.
void Store(Call& call, std::string_view name, const Variables& variables) {
  const auto id = variables.find("messageUUID");
  call.Db.Execute(
      "INSERT INTO analytics(user_id, name, variables, message_id, received_at) VALUES(?, ?, ?, ?, "
      "?)"
      " ON CONFLICT DO NOTHING",
      {call.UserId, name, ToJsonText(variables),
       id == variables.end() ? SqlValue(nullptr) : SqlValue(id->second),
       call.Now.ToUnixMilliseconds()});
  call.Db.Execute("DELETE FROM analytics WHERE id <= (SELECT MAX(id) FROM analytics) - ?",
                  {kEventsKept});
}

}  // namespace

std::vector<AnalyticsEvent> ReadAnalyticsEvents(Database& db) {
  std::vector<AnalyticsEvent> events;
  for (const Row& row : db.Query("SELECT user_id, name, variables FROM analytics ORDER BY id")) {
    events.push_back({row[0].Int(), row[1].Text(), FromJsonText<Variables>(row[2].Text())});
  }
  return events;
}

void AddAnalytics(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestRegisterBatchedCustomEvent>([](Call& call, const auto& request) {
    for (const auto& event : request.BatchedEvents)
      Store(call, event.Name, ToVariables(event.Tracks));
    return Response();
  });
  api.Route<RequestRegisterCustomEvent>([](Call& call, const auto& request) {
    Store(call, request.EventName, ToVariables(request.Tracks));
    return Response();
  });
  api.Route<RequestRegisterEvents>([](Call& call, const auto& request) {
    for (const auto& line : request.Events) Store(call, "line", {{request.Header, line}});
    return Response();
  });
}

}  // namespace tessary::server
