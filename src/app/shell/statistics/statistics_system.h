// How the game writes and reads the player's statistics.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "app/shell/statistics/statistics_records.h"
#include "backend/services/statistics/statistic_methods.h"
#include "platform/core/log/log.h"

namespace tessary {

class TessaryStatisticsSystem final : public Owner {
 public:
  explicit TessaryStatisticsSystem(vantor::StatisticMethods& statisticMethods)
      : _statisticMethods(statisticMethods) {}

  template <class T>
  vantor::UpdateStatisticsTransaction<T> CreateTransaction() {
    return _statisticMethods.CreateNewStatisticTransaction<T>();
  }

  // A failed commit is dropped: the caller is not told, and a statistic is not worth an error.
  template <class T>
  void CommitTransaction(vantor::UpdateStatisticsTransaction<T>& transaction) {
    Report(transaction.Commit()).IgnoreFailure();
  }

  // `fill` sets the entries to send: `record.Wins = StatisticEntry::Create(3)`.
  template <class T>
  void CreateAndCommitTransaction(const std::function<void(T&)>& fill) {
    auto transaction = CreateTransaction<T>();
    fill(transaction.GetStatTransaction());
    CommitTransaction(transaction);
  }

 private:
  Task<> Report(Task<> commit);

  vantor::StatisticMethods& _statisticMethods;
};

template <class T>
struct StatsResult {
  T CachedResult;  // The last answer to the same query, else the caller's default.
  Task<T> Result;  // The fresh one. A failure has been logged, and may be left unobserved.
};

class StatisticsSystem final : public Owner {
 public:
  using Parameters = std::vector<vantor::GetUserStatsParameters>;

  explicit StatisticsSystem(vantor::StatisticMethods& statisticMethods)
      : _statisticMethods(statisticMethods) {}

  // The all-time statistics of one player.
  static Parameters AllTimeOf(std::int64_t userId) {
    return {{.StatisticOwner = vantor::StatisticOwner::FromUserId(userId)}};
  }

  // T is a response record, such as PlayerGameStatsResponse. Every call asks the server.
  template <class T>
  StatsResult<T> GetUserStatistics(const Parameters& parameters, T defaultValue = {}) {
    std::optional<T> cached = GetCachedValue<T>(parameters);
    Task<T> fresh = _statisticMethods.GetUserStatistics<typename T::Record>(parameters)
                        .Then(*this, [this, parameters](const auto& records) {
                          T response;
                          response.Build(records);
                          SetCachedValue(parameters, response);
                          return response;
                        });
    LogFailure(fresh).Forget();
    return {cached ? *std::move(cached) : std::move(defaultValue), std::move(fresh)};
  }

  // The last answer of the same query, if any.
  template <class T>
  std::optional<T> GetCachedValue(const Parameters& parameters) const {
    const std::string key = BuildCacheKey(parameters);
    Log::Info("CacheKey: " + key);
    const auto found = _statsCache.find({typeid(T), key});
    if (found == _statsCache.end()) return std::nullopt;
    return std::any_cast<T>(found->second);
  }

  template <class T>
  void SetCachedValue(const Parameters& parameters, T value) {
    _statsCache.insert_or_assign({typeid(T), BuildCacheKey(parameters)}, std::move(value));
  }

  static std::string BuildCacheKey(const Parameters& parameters);

 private:
  Task<> LogFailure(Task<> query);

  vantor::StatisticMethods& _statisticMethods;
  std::map<std::pair<std::type_index, std::string>, std::any> _statsCache;
};

}  // namespace tessary
