// Players who are online in the local player's game bucket, with some of their statistics, for a
// screen to offer as opponents. The backend picks them; this keeps the latest list, renewed at an
// interval once a feature starts it, and announces the local player's own bucket.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/services/statistics/statistic_requests.h"
#include "framework/quenby/players/players_system.h"

namespace tessary::vantor {
class IUserMethods;
}

namespace tessary::quenby {

class ITimeSystem;

struct StatsToFetch {
  // A statistic's name as text, prefix and suffix parted by a colon.
  std::string StatisticName;
  vantor::StatisticAggregationPeriod Period = vantor::StatisticAggregationPeriod::AllTime;
};

struct FetchCriteria {
  std::optional<std::vector<quenby::StatsToFetch>> StatsToFetch;
  // The bucket to search, and the value near which the backend looks.
  std::string Namespace;
  std::int64_t ReferenceValue = 0;
  int NumberOfSuggestions = 0;
};

struct OpponentSuggestion {
  quenby::Player Player;
  std::vector<vantor::StatisticEntry> StatisticsEntries;

  // None for a statistic that the backend did not return.
  const vantor::StatisticEntry* EntryForName(const vantor::StatisticName& name) const;
};

class ISuggestedOpponentSystem {
 public:
  virtual ~ISuggestedOpponentSystem() = default;

  // Replaces the criteria and the interval; the first update comes after one interval.
  virtual void StartSuggestedOpponentSuggestions(FetchCriteria fetchCriteria,
                                                 TimeSpan interval) = 0;
  // The criteria and the suggestions stay.
  virtual void StopSuggestedOpponentSuggestions() = 0;
  // Sent with the next request to the backend.
  virtual void SetPlayerOnlineCriteria(const std::string& activityNamespace,
                                       std::int32_t referenceValue) = 0;
  virtual const std::vector<OpponentSuggestion>& GetSuggestions() const = 0;

  // After every update that succeeded.
  Event<std::vector<OpponentSuggestion>> OnSuggestedOpponentsChanged;
};

class SuggestedOpponentSystem final : public ISuggestedOpponentSystem, public Owner {
 public:
  SuggestedOpponentSystem(vantor::IUserMethods& userMethods, IPlayersSystem& playersSystem,
                          ITimeSystem& timeSystem);

  void StartSuggestedOpponentSuggestions(FetchCriteria fetchCriteria, TimeSpan interval) override;
  void StopSuggestedOpponentSuggestions() override;
  void SetPlayerOnlineCriteria(const std::string& activityNamespace,
                               std::int32_t referenceValue) override;
  const std::vector<OpponentSuggestion>& GetSuggestions() const override { return _suggestions; }

  // One request per period, in the order in which the periods first occur.
  static std::vector<vantor::OnlineUserStatisticsRequest> StatisticsRequests(
      const FetchCriteria& criteria);

 private:
  Task<> Update();

  vantor::IUserMethods& _userMethods;
  IPlayersSystem& _playersSystem;
  ITimeSystem& _timeSystem;
  std::optional<FetchCriteria> _fetchCriteria;
  std::vector<OpponentSuggestion> _suggestions;
};

}  // namespace tessary::quenby
