/*
 * Sends statistics requests and checks that their answers fit before callers see them. Both
 * untyped reads end in GetStatistics, which pairs answer entries with parameter sets by position
 * and so insists on equal counts. Leaderboard answers are paired by content instead: each entry
 * echoes its request, and the helpers here find the matching set and the suffix from that echo.
 * Answers that do not fit raise DataError.
 */
#include "backend/services/statistics/statistic_methods.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/logging/core_logger.h"

namespace tessary::vantor {

Task<StatisticGetResponses> StatisticMethods::GetUserStatistics(UserStatisticsParameters set) {
  // GetStatistics has checked that the one entry sent got exactly one answer, so front() has an
  // element.
  co_return (co_await GetStatistics({.Entries = {set.ToRequest()}})).front();
}

Task<std::vector<StatisticGetResponses>> StatisticMethods::GetUserStatisticsBatch(
    const std::vector<UserStatisticsParametersInBatch>& sets) {
  if (sets.empty()) {
    CoreLogger::LogWarning(
        "got GetUserStatisticsBatch call with no GetUserStatisticsParameters, will not do "
        "anything.",
        "Vantor");
    return Task<std::vector<StatisticGetResponses>>::Resolved({});
  }
  orbell::RequestGetStatistics request;
  for (const auto& set : sets) request.Entries.push_back(set.ToRequest());

  // One request serves the whole batch, and each callback gets a task derived from it. The index
  // is captured by value because the loop may be over when the answer comes: of three sets, the
  // second gets results[1].
  const auto batch = GetStatistics(std::move(request));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].ResultAction)
      sets[i].ResultAction(batch.Then(*this, [i](const auto& results) { return results[i]; }));
  }
  return batch;
}

void StatisticMethods::UpdateMyStatistics(const std::vector<MyStatisticUpdate>& updates) {
  orbell::RequestUpdateStatistics request;
  for (const auto& update : updates) request.StatisticUpdates.push_back(update.ToRequest());
  // The caller gets no task, so it does not learn of a failed update.
  Send(std::move(request)).IgnoreFailure();
}

Task<orbell::GetLeaderboardPositionResponse> StatisticMethods::GetLeaderboardPosition(
    std::string fullLeaderboardId, const StatisticOwner& owner) {
  return Send(orbell::LeaderboardRequests::RequestGetLeaderboardPosition{
      .FullLeaderboardId = std::move(fullLeaderboardId),
      .OwnerType = owner.Type,
      .OwnerId = owner.Id});
}

const GetUserStatisticLeaderboardParameters& StatisticMethods::SetAnsweredBy(
    const std::vector<GetUserStatisticLeaderboardParameters>& sets,
    const orbell::GetLeaderboardRequestEntry& echo) {
  // A set that names no owner fits an answer for any.
  const auto fits = [&](const GetUserStatisticLeaderboardParameters& set) {
    return WireId(set.Retention) == echo.Retention &&
           (set.Owner.Id.empty() || set.Owner.Id == echo.OwnerId) &&
           (set.Owner.Type.empty() || set.Owner.Type == echo.OwnerType);
  };
  const auto set = std::ranges::find_if(sets, fits);
  if (set == sets.end()) {
    throw DataError(fmt::format("The answer has leaderboards of {} for {} that were not asked for",
                                echo.Retention,
                                StatisticOwner{echo.OwnerType, echo.OwnerId}.ToString()));
  }
  // The reference points into `sets`, so that vector must stay alive and unchanged while the
  // caller uses it.
  return *set;
}

std::string StatisticMethods::SuffixAnsweredBy(const orbell::GetLeaderboardRequestEntry& echo) {
  if (echo.StatisticNames.empty())
    throw DataError("The answer has leaderboards that name no statistic");
  // One name is enough, since ToRequest builds all the names of a request with the same suffix.
  return StatisticName::FromName(echo.StatisticNames.front()).Suffix;
}

void StatisticMethods::CheckSameCount(std::size_t sets, std::size_t answers) {
  if (sets != answers) throw DataError("promises and result list does not match, server error?");
}

Task<std::vector<StatisticGetResponses>> StatisticMethods::GetStatistics(
    orbell::RequestGetStatistics request) {
  const auto answer = co_await Send(request);
  // The request was not moved into Send, because its entry count is still needed here.
  CheckSameCount(request.Entries.size(), answer.Entries.size());
  std::vector<StatisticGetResponses> results;
  for (const auto& entry : answer.Entries)
    results.emplace_back(entry.Result.begin(), entry.Result.end());
  co_return results;
}

}  // namespace tessary::vantor
