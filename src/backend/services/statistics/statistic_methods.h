// The statistics module: reads, updates and leaderboards. It keeps nothing; each call is a request.
// The entries of a statistics read's answer belong to its parameter sets by position.
#pragma once

#include <concepts>
#include <vector>

#include "backend/services/statistics/update_statistics_transaction.h"

namespace tessary::vantor {

class StatisticMethods final : public VantorMethods {
 public:
  using VantorMethods::VantorMethods;

  // For each set, a record for each period of its answer.
  template <std::derived_from<Stats> T>
  Task<std::vector<std::vector<T>>> GetUserStatistics(std::vector<GetUserStatsParameters> sets) {
    orbell::RequestGetStatistics request;
    for (const auto& set : sets) request.Entries.push_back(set.ToRequest(T().Table()));
    const auto answer = co_await Send(std::move(request));
    CheckSameCount(sets.size(), answer.Entries.size());

    std::vector<std::vector<T>> records(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
      for (const auto& aggregation : answer.Entries[i].Result) {
        Stats& record = records[i].emplace_back();
        record.Suffix = sets[i].Suffix;
        record.AggregationPeriod = sets[i].AggregationPeriod;
        record.Fill(aggregation);
        if (sets[i].IncludeLeaderboard)
          record.FillLeaderboards(answer.Entries[i].LeaderboardEntries);
      }
    }
    co_return records;
  }

  template <std::derived_from<Stats> T>
  Task<std::vector<T>> GetUserStatistics(GetUserStatsParameters set) {
    co_return (co_await GetUserStatistics<T>(std::vector{std::move(set)})).front();
  }

  Task<StatisticGetResponses> GetUserStatistics(UserStatisticsParameters set);
  Task<std::vector<StatisticGetResponses>> GetUserStatisticsBatch(
      const std::vector<UserStatisticsParametersInBatch>& sets);

  void UpdateMyStatistics(const std::vector<MyStatisticUpdate>& updates);

  template <class T>
  UpdateStatisticsTransaction<T> CreateNewStatisticTransaction(
      UpdateStatisticsParameters parameters = {}) {
    return {*this, std::move(parameters)};
  }

  // A record for each entry of the answer, in its order. Each entry names the request that it
  // answers, and belongs to the first set that fits it; one that fits none fails the read.
  template <std::derived_from<Stats> T>
  Task<std::vector<T>> GetLeaderboards(std::vector<GetUserStatisticLeaderboardParameters> sets) {
    orbell::RequestGetLeaderboardForStatistic request;
    for (const auto& set : sets)
      request.LeaderboardRequestEntries.push_back(set.ToRequest(T().Table()));
    const auto answer = co_await Send(std::move(request));

    std::vector<T> records;
    for (const orbell::GetLeaderboardResponseEntry& entry : answer.LeaderboardEntries) {
      const GetUserStatisticLeaderboardParameters& set = SetAnsweredBy(sets, entry.Request);
      T& record = records.emplace_back();
      record.AggregationPeriod = set.Retention;
      record.Suffix = SuffixAnsweredBy(entry.Request);
      record.FillLeaderboards(entry.Leaderboards);
    }
    co_return records;
  }

  template <std::derived_from<Stats> T>
  Task<std::vector<T>> GetLeaderboards(GetUserStatisticLeaderboardParameters set) {
    co_return co_await GetLeaderboards<T>(std::vector{std::move(set)});
  }

  Task<orbell::GetLeaderboardPositionResponse> GetLeaderboardPosition(std::string fullLeaderboardId,
                                                                      const StatisticOwner& owner);

 private:
  static void CheckSameCount(std::size_t sets, std::size_t answers);
  static const GetUserStatisticLeaderboardParameters& SetAnsweredBy(
      const std::vector<GetUserStatisticLeaderboardParameters>& sets,
      const orbell::GetLeaderboardRequestEntry& echo);
  static std::string SuffixAnsweredBy(const orbell::GetLeaderboardRequestEntry& echo);
  Task<std::vector<StatisticGetResponses>> GetStatistics(orbell::RequestGetStatistics request);
};

}  // namespace tessary::vantor
