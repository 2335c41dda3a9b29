/*
 * Moves the data of an answer into the fields of a typed record. The record's table holds pointers
 * to its own members, and the fill methods look up each declared name and write through those
 * pointers. Suffix and AggregationPeriod must be set before filling, because the lookups use them.
 * A missing statistic only logs a warning, while a missing leaderboard or a repeated statistic
 * name throws DataError.
 */
#include "backend/services/statistics/stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/logging/cdebug.h"
#include "foundation/logging/core_logger.h"

namespace tessary::vantor {
namespace {

StatisticEntry FindEntry(const std::vector<orbell::GetStatisticsEntry>& entries,
                         const StatisticName& name) {
  for (const auto& entry : entries) {
    // Parsed names are compared, not texts. The first match is the only one, since Fill has
    // refused repeats.
    if (StatisticName::FromName(entry.Name) == name) return StatisticEntry::FromWire(entry);
  }
  CoreLogger::LogWarning(fmt::format("could not get statistic {}, this should not happen, the "
                                     "server should always return something...",
                                     name.ToString()),
                         "Vantor");
  return {.Name = name};
}

// A statistic named twice in one list leaves its value in doubt, and fails the read.
void RefuseRepeatedNames(const std::vector<orbell::GetStatisticsEntry>& entries) {
  std::set<StatisticName> names;
  for (const auto& entry : entries) {
    if (!names.insert(StatisticName::FromName(entry.Name)).second)
      throw DataError("The answer names the statistic " + entry.Name + " twice");
  }
}

}  // namespace

// Both lists are checked before any field is written, so a repeated name leaves the record as it
// was. They are checked apart, so one name may stand in both.
void Stats::Fill(const orbell::GetStatisticsAggregation& aggregation) {
  RefuseRepeatedNames(aggregation.Entries);
  RefuseRepeatedNames(aggregation.RivalryEntries);
  From = DateTime::FromUnixMilliseconds(aggregation.From);
  To = DateTime::FromUnixMilliseconds(aggregation.To);
  Offset = aggregation.Offset;
  for (const auto& stat : Table().Statistics) {
    *stat.Entry = FindEntry(stat.Rivalry ? aggregation.RivalryEntries : aggregation.Entries,
                            stat.ReadName(Suffix));
    // The assignment above replaces the whole entry, so the declared type has to be set after it.
    stat.Entry->AggregateType = stat.AggregateType;
  }
}

void Stats::FillLeaderboards(const std::vector<orbell::StatisticLeaderboard>& leaderboards) {
  for (const auto& declared : Table().Leaderboards) {
    const StatisticName name = StatisticName::Of(declared.Prefix, Suffix);
    const auto board =
        std::ranges::find_if(leaderboards, [&](const orbell::StatisticLeaderboard& candidate) {
          const auto& info = candidate.LeaderboardInfo;
          // A board without info is passed over. Name and period must both match: a Weekly record
          // skips the Daily board of the same name.
          return info && info->Retention == WireId(AggregationPeriod) &&
                 StatisticName::FromName(info->Name) == name;
        });
    if (board == leaderboards.end())
      throw DataError("The answer lacks the leaderboard " + name.ToString());
    *declared.View = GetLeaderboardViewFromStatisticLeaderboard(*board);
  }
}

std::string Stats::ToString() {
  std::string text =
      fmt::format("{{{}, Suffix={}, From={}, To={}, Offset={}Entries=[\n",
                  LogContext(this).ClassName(), Suffix, From.ToString(), To.ToString(), Offset);
  for (const auto& stat : Table().Statistics) {
    text += fmt::format("  {}={}\n", StatisticName::Of(stat.Prefix, Suffix).ToString(),
                        stat.Entry->ToString());
  }
  // This text does not pass through fmt, so its brace is single, while the opening one above is
  // doubled to print as one.
  return text + "]}";
}

}  // namespace tessary::vantor
