/*
 * Does the part of an update transaction that does not depend on the record type. Before the
 * commit it names the entries of a new record and refuses waits for periods that no statistic
 * fetches. Afterwards it splits one period of the answer into a before and an after record, with
 * statistics taken from the two aggregations and leaderboard positions looked up by period and
 * prefix.
 */
#include "backend/services/statistics/update_statistics_transaction.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/logging/core_logger.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor::detail {
namespace {

void FillLeaderboardChanges(const orbell::UpdateStatisticsResponse& answer, Stats& record,
                            bool isBefore) {
  for (const auto& declared : record.Table().Leaderboards) {
    const auto* change =
        FindMatchingLeaderboardPositionResponse(answer, record.AggregationPeriod, declared.Prefix);
    // A missing change leaves the view untouched. FillUpdate runs this once for each of its two
    // records, so warning only in the before pass logs a gap once.
    if (change) {
      *declared.View =
          GetLeaderboardViewFromResponse(*change, isBefore ? change->Before : std::nullopt);
    } else if (isBefore) {
      CoreLogger::LogWarning(
          fmt::format("unable to find leaderboard prefix/retention: {}/{} in the response",
                      declared.Prefix, WireId(record.AggregationPeriod)),
          "Vantor");
    }
  }
}

}  // namespace

// Replaces each entry whole, so it must run before the caller writes values, or they would be
// lost.
void PrepareEntries(const StatTable& record, std::string_view suffix) {
  for (const auto& stat : record.Statistics) {
    *stat.Entry = {.Name = StatisticName::Of(stat.Prefix, suffix),
                   .AggregateType = stat.AggregateType,
                   .LastUpdate = Clock::UtcNow()};
  }
}

void CheckIsFetched(const StatTable& record, StatisticAggregationPeriod period) {
  for (const auto& stat : record.Statistics) {
    // One statistic is enough: if only "wins" fetches Daily, then Daily passes and Weekly throws.
    if (stat.FetchOptions && std::ranges::count(stat.FetchOptions->Aggregations, period)) return;
  }
  throw std::invalid_argument("There's no annotation to request this aggregation period.");
}

void FillUpdate(const orbell::UpdateStatisticsResponse& answer, StatisticAggregationPeriod period,
                const std::string& suffix, Stats& before, Stats& after) {
  const auto& updates = answer.GetUpdatedStatisticResponses;
  const auto update = std::ranges::find_if(updates, [&](const auto& candidate) {
    // An update that has only one of its two sides is passed over, so both can be dereferenced
    // below.
    return candidate.Before && candidate.After && candidate.After->Retention == WireId(period);
  });
  if (update == updates.end()) throw DataError("The answer lacks the period " + WireId(period));

  for (Stats* record : {&before, &after}) {
    const bool isBefore = record == &before;
    // Suffix and period go in first, because Fill and FillLeaderboardChanges build their lookups
    // from them.
    record->Suffix = suffix;
    record->AggregationPeriod = period;
    record->Fill(isBefore ? *update->Before : *update->After);
    FillLeaderboardChanges(answer, *record, isBefore);
  }
}

}  // namespace tessary::vantor::detail
