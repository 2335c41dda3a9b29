/*
 * Holds the parts of the statistics classes that need no template: awaiting a commit, building
 * cache keys and logging failed queries.
 */
#include "app/shell/statistics/statistics_system.h"

#include <fmt/format.h>

#include "platform/core/log/log.h"

namespace tessary {

Task<> TessaryStatisticsSystem::Report(Task<> commit) {
  co_await commit;
  Log::Info("Transaction committed");
}

std::string StatisticsSystem::BuildCacheKey(const Parameters& parameters) {
  std::string key;
  for (const auto& set : parameters) {
    // The order of the sets matters: the same sets listed differently make another key.
    key += fmt::format("owner_{}_period{}_offset{}", set.StatisticOwner.ToString(),
                       EnumName(set.AggregationPeriod), set.AggregationOffset);
  }
  return key;
}

Task<> StatisticsSystem::LogFailure(Task<> query) {
  try {
    co_await query;
  } catch (const OperationCanceled&) {
    // Cancellation is passed on unlogged, while other standard exceptions end here.
    throw;
  } catch (const std::exception& failure) {
    Log::Error(
        fmt::format("[StatsManager]: <color=red>Error retrieving regular stats -\n{} </color>",
                    failure.what()));
  }
}

}  // namespace tessary
