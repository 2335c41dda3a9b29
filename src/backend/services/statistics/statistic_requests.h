// What reads and updates of statistics are asked with, and their wire forms.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "backend/services/statistics/stats.h"
#include "platform/core/async/task.h"

namespace tessary::vantor {

struct GetUserStatsParameters {
  std::string Suffix = kDefaultSuffix;
  StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
  int AggregationOffset = 0;
  StatisticTimeType TimeType = StatisticTimeType::Utc;
  vantor::StatisticOwner StatisticOwner;
  vantor::StatisticOwner Rival;
  bool IncludeLeaderboard = false;

  // Throws if the record has statistics against a rival and none is set.
  orbell::GetStatisticsRequestEntry ToRequest(const StatTable& record) const;
};

struct UserStatisticsParameters {
  std::optional<std::int64_t> UserId;
  StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
  int AggregationPeriodOffset = 0;
  StatisticTimeType TimeType = StatisticTimeType::StickyLocal;
  std::vector<StatisticName> StatisticNames;

  orbell::GetStatisticsRequestEntry ToRequest() const;
};

// One period of an untyped read. Its times are on the device's clock.
struct StatisticGetResponse {
  explicit StatisticGetResponse(const orbell::GetStatisticsAggregation& aggregation);

  int Offset;
  DateTime UtcFrom, UtcTo;
  std::map<StatisticName, StatisticEntry> Entries;
};

using StatisticGetResponses = std::vector<StatisticGetResponse>;

struct UserStatisticsParametersInBatch : UserStatisticsParameters {
  // Given the task of this set's own result, at once.
  std::function<void(Task<StatisticGetResponses>)> ResultAction;
};

struct MyStatisticUpdate {
  StatisticName Name;
  int Value = 0;
  StatisticMetadata Metadata;

  orbell::UpdateStatisticEntry ToRequest() const;
};

struct UpdateStatisticsParameters {
  std::string Suffix = kDefaultSuffix;
  StatisticOwner Rival;

  // The entries of the record that are not null. Throws as a read does.
  orbell::RequestUpdateStatistics ToRequest(const StatTable& record) const;
};

struct GetUserStatisticLeaderboardParameters {
  StatisticOwner Owner;
  StatisticAggregationPeriod Retention = StatisticAggregationPeriod::Daily;
  std::string Suffix = kDefaultSuffix;
  int TopEntriesLimit = 0, AboveEntriesLimit = 0, BelowEntriesLimit = 0;

  orbell::GetLeaderboardRequestEntry ToRequest(const StatTable& record) const;
};

// The same wish by statistic names, for callers that have no record type.
struct GetLeaderboardsParameters {
  static GetLeaderboardsParameters CreateForUser(std::int64_t userId,
                                                 std::vector<StatisticName> statisticNames,
                                                 StatisticAggregationPeriod retention,
                                                 int aboveEntriesLimit, int belowEntriesLimit,
                                                 int topEntriesLimit) {
    return {std::move(statisticNames), retention,         StatisticOwner::FromUserId(userId),
            aboveEntriesLimit,         belowEntriesLimit, topEntriesLimit};
  }

  std::vector<StatisticName> StatisticNames;
  StatisticAggregationPeriod Retention = StatisticAggregationPeriod::Daily;
  StatisticOwner Owner;
  int AboveEntriesLimit = 0, BelowEntriesLimit = 0, TopEntriesLimit = 0;
};

struct OnlineUserStatisticsRequest {
  std::vector<StatisticName> StatisticNames;
  vantor::StatisticAggregationPeriod StatisticAggregationPeriod =
      StatisticAggregationPeriod::AllTime;
};

std::vector<std::string> ToTexts(const std::vector<StatisticName>& names);

}  // namespace tessary::vantor
