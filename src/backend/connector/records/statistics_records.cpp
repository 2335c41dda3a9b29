#include "backend/connector/records/statistics_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void GetStatisticsRequestEntry::Describe(Fields& f) {
  Wire{f}("ownerType", OwnerType)("ownerId", OwnerId)("timeType", TimeType);
  Wire{f}("statisticNames", StatisticNames, kSingleOrArray)("aggregation", Aggregation);
  Wire{f}("aggregationOffset", AggregationOffset)("rivalType", RivalType)("rivalId", RivalId);
  Wire{f}("rivalryStatisticNames", RivalryStatisticNames, kSingleOrArray | kNullIfEmpty);
  Wire{f}("includeLeaderboard", IncludeLeaderboard);
}

void GetStatisticsEntry::Describe(Fields& f) {
  Wire{f}("name", Name)("value", Value)("lastUpdate", LastUpdate)("updates", Updates);
  Wire{f}("metadata", Metadata, kSingleOrArray);
}

void GetStatisticsAggregation::Describe(Fields& f) {
  Wire{f}("offset", Offset)("retention", Retention)("from", From)("to", To);
  Wire{f}("entries", Entries, kSingleOrArray)("rivalryEntries", RivalryEntries, kSingleOrArray);
}

void StatisticLeaderboard::Describe(Fields& f) {
  Wire{f}("online", Online)("exists", Exists)("changed", Changed);
  Wire{f}("leaderboardInfo", LeaderboardInfo)("position", Position);
}

void GetStatisticsResponseEntry::Describe(Fields& f) {
  Wire{f}("request", Request)("result", Result, kSingleOrArray);
  Wire{f}("leaderboardEntries", LeaderboardEntries, kSingleOrArray);
}

void GetStatisticsResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("entries", Entries, kSingleOrArray);
}

void RequestGetStatistics::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("entries", Entries);
}

void UpdateStatisticsResponseQuery::Describe(Fields& f) {
  Wire{f}("timeType", TimeType)("aggregations", Aggregations);
  Wire{f}("statisticChangesInResponse", StatisticChangesInResponse);
  Wire{f}("leaderboardChangesInResponse", LeaderboardChangesInResponse);
}

void UpdateStatisticEntry::Describe(Fields& f) {
  Wire{f}("name", Name)("value", Value)("rivalType", RivalType)("rivalId", RivalId);
  Wire{f}("metadata", Metadata, kNullIfEmpty)("responseQuery", ResponseQuery);
}

void GetUpdatedStatisticResponse::Describe(Fields& f) { Wire{f}("before", Before)("after", After); }

void GetUpdatedLeaderboardPositionResponse::Describe(Fields& f) {
  Wire{f}("exists", Exists)("changed", Changed)("online", Online);
  Wire{f}("leaderboardInfo", LeaderboardInfo)("before", Before)("after", After);
}

void UpdateStatisticsResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("getUpdatedStatisticResponses", GetUpdatedStatisticResponses, kSingleOrArray);
  Wire{f}("getUpdatedLeaderboardPositionResponses", GetUpdatedLeaderboardPositionResponses,
          kSingleOrArray);
}

void RequestUpdateStatistics::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("statisticUpdates", StatisticUpdates);
}

void GetLeaderboardRequestEntry::Describe(Fields& f) {
  Wire{f}("statisticNames", StatisticNames, kSingleOrArray)("retention", Retention);
  Wire{f}("ownerType", OwnerType)("ownerId", OwnerId)("topEntriesLimit", TopEntriesLimit);
  Wire{f}("aboveEntriesLimit", AboveEntriesLimit)("belowEntriesLimit", BelowEntriesLimit);
}

void GetLeaderboardResponseEntry::Describe(Fields& f) {
  Wire{f}("request", Request)("leaderboards", Leaderboards, kSingleOrArray);
}

void GetStatisticLeaderboardResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("leaderboardEntries", LeaderboardEntries, kSingleOrArray);
}

void RequestGetLeaderboardForStatistic::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("leaderboardRequestEntries", LeaderboardRequestEntries);
}

}  // namespace tessary::orbell
