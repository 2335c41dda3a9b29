// Typed statistic records. A record lists its statistics once, and that list builds its requests
// and takes in their answers:
//
//   void Declare(StatTable& t) override {
//     t.Stat(Wins, {.Prefix = "wins", .AggregateType = StatisticAggregateType::Set});
//     t.LeaderboardPos(WinsBoard, "wins");
//   }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/services/statistics/leaderboard_view.h"

namespace tessary::vantor {

// Asks for the values before and after an update, in these periods.
struct StatFetchOptions {
  bool FetchStatisticUpdates = true;
  bool FetchLeaderboardUpdates = false;
  StatisticTimeType TimeType = StatisticTimeType::Utc;
  std::vector<StatisticAggregationPeriod> Aggregations;
};

struct StatDeclaration {
  std::string_view Prefix;
  StatisticAggregateType AggregateType = StatisticAggregateType::Add;
  std::string_view Suffix;  // In reads it takes the place of the parameters' suffix.
  bool Rivalry = false;     // A statistic against the rival.
  std::optional<StatFetchOptions> FetchOptions;

  StatisticName ReadName(std::string_view suffix) const {
    return StatisticName::Of(Prefix, Suffix.empty() ? suffix : Suffix);
  }
};

struct StatTable {
  struct StatEntry : StatDeclaration {
    StatisticEntry* Entry;
  };
  struct LeaderboardProperty {
    std::string_view Prefix;
    std::optional<LeaderboardView>* View;
  };

  void Stat(StatisticEntry& entry, StatDeclaration declaration) {
    Statistics.push_back({std::move(declaration), &entry});
  }
  void LeaderboardPos(std::optional<LeaderboardView>& view, std::string_view prefix) {
    Leaderboards.push_back({prefix, &view});
  }

  std::vector<StatEntry> Statistics;
  std::vector<LeaderboardProperty> Leaderboards;
};

// The base of update records. Entries that stay null are not sent.
struct StatTransaction {
  virtual ~StatTransaction() = default;
  virtual void Declare(StatTable& table) = 0;

  StatTable Table() {
    StatTable table;
    Declare(table);
    return table;
  }
};

// The base of read records: the statistics of one owner in one period.
struct Stats : StatTransaction {
  // Takes the period's bounds and every declared statistic from an answer.
  void Fill(const orbell::GetStatisticsAggregation& aggregation);
  // Throws if a declared leaderboard of this period is not among `leaderboards`.
  void FillLeaderboards(const std::vector<orbell::StatisticLeaderboard>& leaderboards);
  std::string ToString();

  std::string Suffix = kDefaultSuffix;
  StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
  DateTime From = DateTime::UnixEpoch(), To = DateTime::UnixEpoch();
  int Offset = 0;
};

}  // namespace tessary::vantor
