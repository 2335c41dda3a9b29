#include "backend/services/statistics/update_statistics_transaction.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/logging/core_logger.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor::detail {
namespace {

void FillLeaderboardChanges(const orbell::UpdateStatisticsResponse& answer, Stats& record,
                            bool isBefore) {
  const std::string retention = WireId(record.AggregationPeriod);
  const auto& changes = answer.GetUpdatedLeaderboardPositionResponses;
  for (const auto& declared : record.Table().Leaderboards) {
    const auto change = std::ranges::find_if(changes, [&](const auto& candidate) {
      const auto& info = candidate.LeaderboardInfo;
      return info && info->Retention == retention &&
             StatisticName::FromName(info->Name).Prefix == declared.Prefix;
    });
    if (change != changes.end()) {
      const auto& position = isBefore && change->Before ? change->Before : change->After;
      declared.View->emplace(change->Online, change->Exists, change->LeaderboardInfo, position,
                             change->Changed);
    } else if (isBefore) {
      CoreLogger::LogWarning(
          fmt::format("unable to find leaderboard prefix/retention: {}/{} in the response",
                      declared.Prefix, retention),
          "Vantor");
    }
  }
}

}  // namespace

void PrepareEntries(const StatTable& record, std::string_view suffix) {
  for (const auto& stat : record.Statistics) {
    *stat.Entry = {.Name = StatisticName::Of(stat.Prefix, suffix),
                   .AggregateType = stat.AggregateType,
                   .LastUpdate = Clock::UtcNow()};
  }
}

void CheckIsFetched(const StatTable& record, StatisticAggregationPeriod period) {
  for (const auto& stat : record.Statistics) {
    if (stat.FetchOptions && std::ranges::count(stat.FetchOptions->Aggregations, period)) return;
  }
  throw std::invalid_argument("There's no annotation to request this aggregation period.");
}

void FillUpdate(const orbell::UpdateStatisticsResponse& answer, StatisticAggregationPeriod period,
                const std::string& suffix, Stats& before, Stats& after) {
  const auto& updates = answer.GetUpdatedStatisticResponses;
  const auto update = std::ranges::find_if(updates, [&](const auto& candidate) {
    return candidate.Before && candidate.After && candidate.After->Retention == WireId(period);
  });
  if (update == updates.end()) throw DataError("The answer lacks the period " + WireId(period));

  for (Stats* record : {&before, &after}) {
    const bool isBefore = record == &before;
    record->Suffix = suffix;
    record->AggregationPeriod = period;
    record->Fill(isBefore ? *update->Before : *update->After);
    FillLeaderboardChanges(answer, *record, isBefore);
  }
}

}  // namespace tessary::vantor::detail
