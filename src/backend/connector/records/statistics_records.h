// Reading and updating statistics. Periods and time types are their wire ids; times are epoch
// milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/leaderboard_records.h"

namespace tessary::orbell {

struct GetStatisticsRequestEntry {
  std::string OwnerType;
  std::string OwnerId;
  std::string TimeType;
  std::vector<std::string> StatisticNames;
  std::string Aggregation;
  int AggregationOffset = 0;
  std::string RivalType;
  std::string RivalId;
  std::vector<std::string> RivalryStatisticNames;
  bool IncludeLeaderboard = false;
  void Describe(Fields& f);
};

struct GetStatisticsEntry {
  std::string Name;
  std::int64_t Value = 0;
  std::int64_t LastUpdate = 0;
  std::int64_t Updates = 0;  // 0 or less: there is no value
  std::vector<KeyValue> Metadata;
  void Describe(Fields& f);
};

struct GetStatisticsAggregation {
  int Offset = 0;
  std::string Retention;
  std::int64_t From = 0;
  std::int64_t To = 0;
  std::vector<GetStatisticsEntry> Entries;
  std::vector<GetStatisticsEntry> RivalryEntries;
  void Describe(Fields& f);
};

struct StatisticLeaderboard {
  bool Online = false;
  bool Exists = false;
  bool Changed = false;
  std::optional<orbell::LeaderboardInfo> LeaderboardInfo;
  std::optional<LeaderboardPositionResponse> Position;
  void Describe(Fields& f);
};

struct GetStatisticsResponseEntry {
  GetStatisticsRequestEntry Request;
  std::vector<GetStatisticsAggregation> Result;
  std::vector<StatisticLeaderboard> LeaderboardEntries;
  void Describe(Fields& f);
};

struct GetStatisticsResponse : Response {
  std::vector<GetStatisticsResponseEntry> Entries;
  void Describe(Fields& f);
};

struct RequestGetStatistics : Request<GetStatisticsResponse> {
  static constexpr APIAttribute kApi{.Uri = "statistic/getStatistics"};
  std::vector<GetStatisticsRequestEntry> Entries;
  void Describe(Fields& f);
};

struct UpdateStatisticsResponseQuery {
  std::string TimeType;
  std::vector<std::string> Aggregations;
  bool StatisticChangesInResponse = false;
  bool LeaderboardChangesInResponse = false;
  void Describe(Fields& f);
};

struct UpdateStatisticEntry {
  std::string Name;
  std::int64_t Value = 0;
  std::string RivalType;
  std::string RivalId;
  std::vector<KeyValue> Metadata;
  std::optional<UpdateStatisticsResponseQuery> ResponseQuery;
  void Describe(Fields& f);
};

struct GetUpdatedStatisticResponse {
  std::optional<GetStatisticsAggregation> Before;
  std::optional<GetStatisticsAggregation> After;
  void Describe(Fields& f);
};

struct GetUpdatedLeaderboardPositionResponse {
  bool Exists = false;
  bool Changed = false;
  bool Online = false;
  std::optional<orbell::LeaderboardInfo> LeaderboardInfo;
  std::optional<LeaderboardPositionResponse> Before;
  std::optional<LeaderboardPositionResponse> After;
  void Describe(Fields& f);
};

struct UpdateStatisticsResponse : Response {
  std::vector<GetUpdatedStatisticResponse> GetUpdatedStatisticResponses;
  std::vector<GetUpdatedLeaderboardPositionResponse> GetUpdatedLeaderboardPositionResponses;
  void Describe(Fields& f);
};

struct RequestUpdateStatistics : Request<UpdateStatisticsResponse> {
  static constexpr APIAttribute kApi{.Uri = "statistic/updateStatistics"};
  std::vector<UpdateStatisticEntry> StatisticUpdates;
  void Describe(Fields& f);
};

struct GetLeaderboardRequestEntry {
  std::vector<std::string> StatisticNames;
  std::string Retention;
  std::string OwnerType;
  std::string OwnerId;
  int TopEntriesLimit = 0;
  int AboveEntriesLimit = 0;
  int BelowEntriesLimit = 0;
  void Describe(Fields& f);
};

struct GetLeaderboardResponseEntry {
  GetLeaderboardRequestEntry Request;
  std::vector<StatisticLeaderboard> Leaderboards;
  void Describe(Fields& f);
};

struct GetStatisticLeaderboardResponse : Response {
  std::vector<GetLeaderboardResponseEntry> LeaderboardEntries;
  void Describe(Fields& f);
};

struct RequestGetLeaderboardForStatistic : Request<GetStatisticLeaderboardResponse> {
  static constexpr APIAttribute kApi{.Uri = "statistic/getLeaderboardForStatistic"};
  std::vector<GetLeaderboardRequestEntry> LeaderboardRequestEntries;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
