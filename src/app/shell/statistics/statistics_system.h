// How the game writes and reads the player's statistics.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "app/shell/statistics/statistics_records.h"
#include "backend/services/statistics/statistic_methods.h"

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
    std::any& cached = _statsCache[{typeid(T), BuildCacheKey(parameters)}];
    T known = cached.has_value() ? std::any_cast<T>(cached) : std::move(defaultValue);
    Task<T> fresh = _statisticMethods.GetUserStatistics<typename T::Record>(parameters)
                        .Then(*this, [&cached](const auto& records) {
                          T response;
                          response.Build(records);
                          cached = response;
                          return response;
                        });
    LogFailure(fresh).Forget();
    return {std::move(known), std::move(fresh)};
  }

  static std::string BuildCacheKey(const Parameters& parameters);

 private:
  Task<> LogFailure(Task<> query);

  vantor::StatisticMethods& _statisticMethods;
  std::map<std::pair<std::type_index, std::string>, std::any> _statsCache;
};

}  // namespace tessary
