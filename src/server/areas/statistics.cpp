// Statistics, aggregated per period by the kinds in content/statistics.json. Each update counts
// twice: in the periods of UTC and in those of the sender's own clock.
#include <algorithm>
#include <cmath>

#include "backend/connector/errors.h"
#include "backend/connector/records/statistics_records.h"
#include "platform/core/text/numbers.h"
#include "platform/core/time/time_zone.h"
#include "server/areas/areas.h"
#include "server/areas/statistics.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

using namespace orbell;

// One row holds one statistic of one user for one period on one clock. An update without a rival
// stores an empty `rival`, and reads look for the same. `start` is in seconds and `last_update` in
// milliseconds. Apply inserts by position, so its values must follow this column order.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS statistics(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, rival TEXT, name TEXT, period TEXT,
    is_local INTEGER, start INTEGER, value INTEGER, updates INTEGER, last_update INTEGER,
    metadata TEXT, PRIMARY KEY(user_id, rival, name, period, is_local, start)) WITHOUT ROWID;
)";

enum class Kind { Add, Set, Max, Min, Avg, Streak };
TESSARY_ENUM(Kind, Add, Set, Max, Min, Avg, Streak)

constexpr std::string_view kPeriods[] = {"daily", "weekly", "monthly", "yearly", "all_time"};
// Bounds how far back a query reaches, in periods of any length: 1000 yearly periods are 12,000
// months, still a valid date.
constexpr int kFarthestOffset = 1000;

// One period of one clock. Its bounds are readings of that clock.
struct Span {
  std::string Period;
  bool IsLocal = false;
  // From belongs to the span and To does not: it is where the next span starts. Subtracting
  // UtcOffset turns either into UTC.
  DateTime From, To;
  TimeSpan UtcOffset;
};

// `back` periods before the present one.
Span SpanOf(const Call& call, std::string_view period, bool isLocal, int back = 0) {
  // A zone that is not found counts as UTC, so local rows are written and read even then.
  const TimeZone zone = TimeZone::Find(call.Member("localTimeZone")).value_or(TimeZone::Utc());
  const TimeSpan utcOffset = isLocal ? zone.OffsetAtUtc(call.Now) : TimeSpan();
  const DateTime today = (call.Now + utcOffset).Date();
  // With `back` 0 the span starts at `first`; each step back moves both ends by one length. For a
  // week and `back` 2 it runs from 14 to 7 days before `first`.
  const auto days = [&](DateTime first, int length) {
    return Span{std::string(period), isLocal, first.AddDays(-back * length),
                first.AddDays((1 - back) * length), utcOffset};
  };
  const auto months = [&](int firstMonth, int length) {
    const DateTime first = DateTime::Utc(today.Year(), firstMonth, 1);
    return Span{std::string(period), isLocal, first.AddMonths(-back * length),
                first.AddMonths((1 - back) * length), utcOffset};
  };

  if (period == "daily") return days(today, 1);
  // Weeks start on Monday. With Sunday as 0, Wednesday gives (3 + 6) % 7 = 2 days to go back, and
  // Sunday gives 6.
  if (period == "weekly")
    return days(today.AddDays(-((static_cast<int>(today.DayOfWeek()) + 6) % 7)), 7);
  if (period == "monthly") return months(today.Month(), 1);
  if (period == "yearly") return months(1, 12);
  // `back` and the clock's offset play no part here, so each clock keeps a single row that starts
  // at the epoch.
  if (period == "all_time")
    return {"all_time", isLocal, DateTime::UnixEpoch(), DateTime::Utc(9000, 1, 1)};
  throw Refusal("bad request", "No such period");
}

GetStatisticsEntry ReadEntry(Call& call, std::int64_t userId, std::string_view rival,
                             const std::string& name, const Span& span) {
  // The start must equal the one Apply stored, which holds because both take it from SpanOf. With
  // no row the entry carries just its name, and Combine takes an entry with no updates as nothing
  // held.
  const auto rows = call.Db.Query(
      "SELECT value, last_update, updates, metadata FROM statistics WHERE user_id = ? AND rival = ?"
      " AND name = ? AND period = ? AND is_local = ? AND start = ?",
      {userId, rival, name, span.Period, span.IsLocal, span.From.ToUnixSeconds()});
  if (rows.empty()) return {name};
  const Row& row = rows.front();
  return {name, row[0].Int(), row[1].Int(), row[2].Int(),
          FromJsonText<std::vector<KeyValue>>(row[3].Text())};
}

GetStatisticsAggregation Read(Call& call, std::int64_t userId,
                              const GetStatisticsRequestEntry& query) {
  // Clamping comes first because abs of the lowest int would overflow. The sign is then dropped,
  // so 3 and -3 both mean three periods ago, while the answer repeats the offset as it was asked.
  const int back = std::abs(std::clamp(query.AggregationOffset, -kFarthestOffset, kFarthestOffset));
  // Any time type other than "utc", even an empty one, reads the local clock.
  const Span span = SpanOf(call, query.Aggregation, query.TimeType != "utc", back);
  // The bounds go out as UTC instants: at two hours ahead of UTC, a local midnight becomes 22:00
  // of the day before.
  GetStatisticsAggregation result{query.AggregationOffset, span.Period,
                                  (span.From - span.UtcOffset).ToUnixMilliseconds(),
                                  (span.To - span.UtcOffset).ToUnixMilliseconds()};
  for (const auto& name : query.StatisticNames)
    result.Entries.push_back(ReadEntry(call, userId, "", name, span));
  for (const auto& name : query.RivalryStatisticNames)
    result.RivalryEntries.push_back(ReadEntry(call, userId, query.RivalId, name, span));
  return result;
}

std::int64_t Combine(Kind kind, const GetStatisticsEntry& held, std::int64_t value) {
  // The first value of a period stands as it is, whatever the kind; otherwise Min would compare it
  // with a zero nobody sent.
  if (held.Updates == 0) return value;
  switch (kind) {
    case Kind::Add:
      return held.Value + value;
    case Kind::Set:
      return value;
    case Kind::Max:
      return std::max(held.Value, value);
    case Kind::Min:
      return std::min(held.Value, value);
    // A running mean that needs no stored sum: 10 held after 2 updates and a new 16 give 10 + 6 /
    // 3 = 12. Each step is rounded to a whole number, so the result can differ slightly from the
    // true mean.
    case Kind::Avg:
      return held.Value + std::llrint(static_cast<double>(value - held.Value) /
                                      static_cast<double>(held.Updates + 1));
    // A zero ends the streak; any other value is added, so 4 held and 1 sent give 5.
    case Kind::Streak:
      return value == 0 ? 0 : held.Value + value;
  }
}

// The kind is looked up by the name up to the first colon, so "wins:arena" uses the kind of "wins"
// but is stored under its full name. A name without a colon is looked up whole. One update writes
// ten rows: five periods on two clocks.
void Apply(Call& call, const UpdateStatisticEntry& update) {
  const auto kind = TryGetMember<Kind>(call.Content.Document("statistics.json"),
                                       update.Name.substr(0, update.Name.find(':')));
  if (!kind) throw Refusal(ServerError::kEntityNotFound, "No statistic is called " + update.Name);
  if (!std::in_range<int>(update.Value)) throw Refusal("bad request", "A statistic has 32 bits");

  for (const std::string_view period : kPeriods) {
    for (const bool isLocal : {false, true}) {
      const Span span = SpanOf(call, period, isLocal);
      // The new value is worked out here and not in SQL, so the held row has to be read before the
      // upsert replaces it. Metadata is replaced as well, not merged.
      const GetStatisticsEntry held =
          ReadEntry(call, call.UserId, update.RivalId, update.Name, span);
      call.Db.Execute(
          "INSERT INTO statistics VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, rival,"
          " name, period, is_local, start) DO UPDATE SET value = excluded.value, updates ="
          " excluded.updates, last_update = excluded.last_update, metadata = excluded.metadata",
          {call.UserId, update.RivalId, update.Name, period, isLocal, span.From.ToUnixSeconds(),
           Combine(*kind, held, update.Value), held.Updates + 1, call.Now.ToUnixMilliseconds(),
           ToJsonText(update.Metadata)});
    }
  }
}

// What the updates ask to hear back, as one query for each period.
std::map<std::string, GetStatisticsRequestEntry> QueriesOf(const RequestUpdateStatistics& request) {
  std::map<std::string, GetStatisticsRequestEntry> queries;
  for (const auto& update : request.StatisticUpdates) {
    if (!update.ResponseQuery || !update.ResponseQuery->StatisticChangesInResponse) continue;
    for (const std::string& period : update.ResponseQuery->Aggregations) {
      // Updates that name the same period share one query. Those with a rival and those without go
      // to separate lists, and one without leaves a RivalId set earlier in place.
      GetStatisticsRequestEntry& query = queries[period];
      query.Aggregation = period;
      query.TimeType = update.ResponseQuery->TimeType;
      if (!update.RivalId.empty()) query.RivalId = update.RivalId;
      (update.RivalId.empty() ? query.StatisticNames : query.RivalryStatisticNames)
          .push_back(update.Name);
    }
  }
  return queries;
}

// Every Before is read ahead of the first Apply and every After follows the last, so the answer
// shows the whole request's effect: 5 held, then 1 and 2 added, gives 5 and 8. Reading first also
// refuses an unknown period before anything is written.
UpdateStatisticsResponse Update(Call& call, const RequestUpdateStatistics& request) {
  const auto queries = QueriesOf(request);
  UpdateStatisticsResponse response;
  auto& changes = response.GetUpdatedStatisticResponses;
  for (const auto& [period, query] : queries)
    changes.push_back({.Before = Read(call, call.UserId, query)});
  for (const auto& update : request.StatisticUpdates) Apply(call, update);
  // Read puts the query's period in Retention, which is also the key in `queries`.
  for (auto& change : changes)
    change.After = Read(call, call.UserId, queries.at(change.Before->Retention));
  return response;
}

// Statistics are public: friends see each other's.
GetStatisticsResponse Get(Call& call, const RequestGetStatistics& request) {
  GetStatisticsResponse response;
  for (const auto& query : request.Entries) {
    // An owner that is not a number is read as user 0, not refused.
    const auto userId = query.OwnerId.empty()
                            ? call.UserId
                            : TryParseNumber<std::int64_t>(query.OwnerId).value_or(0);
    response.Entries.push_back({query, {Read(call, userId, query)}});
  }
  return response;
}

}  // namespace

// Reads the rows Apply writes for UTC without a rival. An unknown `aggregation` throws a Refusal.
GetStatisticsEntry ReadStatistic(Call& call, std::int64_t userId, const std::string& name,
                                 std::string_view aggregation) {
  return ReadEntry(call, userId, "", name, SpanOf(call, aggregation, false));
}

void AddStatistics(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestGetStatistics>(Get);
  api.Route<RequestUpdateStatistics>(Update);
}

}  // namespace tessary::server
