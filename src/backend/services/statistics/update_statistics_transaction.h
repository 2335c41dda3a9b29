// One update of a typed record: fill the record, take the results that you want, commit once.
#pragma once

#include <concepts>
#include <vector>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/statistics/statistic_requests.h"
#include "platform/core/async/promise.h"

namespace tessary::vantor {

template <std::derived_from<Stats> T>
struct UpdateGetResponse {
  // Stays the first member, because UpdateOf builds the struct from the period alone and lets
  // FillUpdate write both records.
  StatisticAggregationPeriod AggregationPeriod;
  T Before, After;
};

namespace detail {

void PrepareEntries(const StatTable& record, std::string_view suffix);
void CheckIsFetched(const StatTable& record, StatisticAggregationPeriod period);
// Throws if the answer has nothing of that period.
void FillUpdate(const orbell::UpdateStatisticsResponse& answer, StatisticAggregationPeriod period,
                const std::string& suffix, Stats& before, Stats& after);

}  // namespace detail

// All results hang on one promise, _answer. The constructor names the entries, the caller writes
// values through GetStatTransaction and takes the result tasks, and Commit sends the record and
// settles the promise. The table is rebuilt at each use instead of kept, because it points into
// _instance, and in a copied transaction a kept table would still point at the source.
template <std::derived_from<StatTransaction> T>
class UpdateStatisticsTransaction {
 public:
  using Period = StatisticAggregationPeriod;
  using Answer = orbell::UpdateStatisticsResponse;

  UpdateStatisticsTransaction(VantorRequests& requests, UpdateStatisticsParameters parameters)
      : _requests(requests), _parameters(std::move(parameters)), _answer(requests) {
    detail::PrepareEntries(_instance.Table(), _parameters.Suffix);
  }

  // The reference is into this transaction and ends with it. Values have to be written before
  // Commit, which builds the request at once.
  T& GetStatTransaction() { return _instance; }

  // Throws std::invalid_argument unless a statistic of T fetches that period.
  template <class TS>
  Task<UpdateGetResponse<TS>> GetCompletionPromise(Period period) {
    // This throws from the call itself, not through the returned task.
    detail::CheckIsFetched(_instance.Table(), period);
    // The lambda owns its period and suffix, so it does not need the transaction to be alive when
    // the answer comes.
    return _answer.Then(_requests, [period, suffix = _parameters.Suffix](const Answer& answer) {
      return UpdateOf<TS>(answer, period, suffix);
    });
  }
  // This and the next four shortcuts fix the period and throw as GetCompletionPromise does when no
  // statistic fetches it.
  template <class TS>
  auto OnDailyUpdated() {
    return GetCompletionPromise<TS>(Period::Daily);
  }
  template <class TS>
  auto OnWeeklyUpdated() {
    return GetCompletionPromise<TS>(Period::Weekly);
  }
  template <class TS>
  auto OnMonthlyUpdated() {
    return GetCompletionPromise<TS>(Period::Monthly);
  }
  template <class TS>
  auto OnYearlyUpdated() {
    return GetCompletionPromise<TS>(Period::Yearly);
  }
  template <class TS>
  auto OnAllTimeUpdated() {
    return GetCompletionPromise<TS>(Period::AllTime);
  }

  // One for each period in the answer.
  template <class TS>
  Task<std::vector<UpdateGetResponse<TS>>> OnUpdatesReceived() {
    // No period is checked beforehand, and an answer without updates gives an empty list.
    return _answer.Then(_requests, [suffix = _parameters.Suffix](const Answer& answer) {
      std::vector<UpdateGetResponse<TS>> updates;
      for (const auto& update : answer.GetUpdatedStatisticResponses) {
        // The period is read from the After side, and value() throws if an update has none.
        updates.push_back(
            UpdateOf<TS>(answer, EnumUtils::Parse<Period>(update.After.value().Retention), suffix));
      }
      return updates;
    });
  }

  // The results that were taken settle first.
  Task<> Commit() {
    // A missing rival throws here, out of Commit, before anything is sent. The handlers hold
    // copies of the promise and not the transaction, which may therefore be gone when they run.
    _requests.Send(_parameters.ToRequest(_instance.Table()))
        .Then(_requests,
              [answer = _answer](Answer received) { answer.Resolve(std::move(received)); })
        .Catch(_requests,
               [answer = _answer](std::exception_ptr failure) { answer.Reject(failure); });
    // The returned task only tells success or failure; the answer's content reaches callers
    // through the tasks taken earlier.
    return _answer;
  }

 private:
  template <class TS>
  static UpdateGetResponse<TS> UpdateOf(const Answer& answer, Period period,
                                        const std::string& suffix) {
    UpdateGetResponse<TS> update{period};
    detail::FillUpdate(answer, period, suffix, update.Before, update.After);
    return update;
  }

  // Not owned: the requests object must outlive the transaction.
  VantorRequests& _requests;
  UpdateStatisticsParameters _parameters;
  T _instance;
  Promise<Answer> _answer;
};

}  // namespace tessary::vantor
