// The game's statistics, in four groups. Each group is listed once and serves as its update record,
// its read record and the answer to a query.
#pragma once

#include <vector>

#include "backend/services/statistics/stats.h"

namespace tessary {

// Has no base class, so that StatisticsRecord can combine the same fields with either a
// transaction or a read base. A new entry also needs its line in List: without it the code still
// compiles, but the entry is not declared to the table.
struct GameStatistics {
  vantor::StatisticEntry Wins, Losses, WinStreak, TilesPlayed, MultipliersPlayed,
      MultipliersPlayedValue, HighestMultipliersPlayedValue, HighestRoundScore, HighestGameScore,
      LongestWinStreak, HardWins, HardLosses, RoundStreak, LongestRoundStreak, PerfectGames,
      WordsCompleted;

  void List(vantor::StatTable& t);
};

struct MedalStatistics {
  vantor::StatisticEntry GoldMedals, SilverMedals, BronzeMedals, VipGoldMedals, VipSilverMedals,
      VipBronzeMedals;

  void List(vantor::StatTable& t);
};

struct EventStatistics {
  vantor::StatisticEntry HighestSnapshots, RiruduZidoTilesCollected, VodeDuzEventsCompleted;

  void List(vantor::StatTable& t);
};

struct CurrencyStatistics {
  vantor::StatisticEntry GoldSpent, GoldReceived;

  void List(vantor::StatTable& t);
};

// Joins a group's fields to a backend base. Base must have a virtual Declare that takes a
// StatTable, or the override does not compile.
template <class Group, class Base>
struct StatisticsRecord : Base, Group {
  // List runs on this very object, so the table is given this record's own entries.
  void Declare(vantor::StatTable& table) override { Group::List(table); }
};

// One record for each parameter set of the query, in order.
template <class P>
struct StatsResultBase {
  using Record = P;

  // Keeps the first record of each parameter set and puts a default one where a set has none, so
  // that positions still match the query. Inner lists of 2, 0 and 1 records give three Stats: a
  // first record, a default and the single one. Clearing first lets Build run again on the same
  // object.
  void Build(const std::vector<std::vector<P>>& result) {
    Stats.clear();
    for (const auto& periods : result) Stats.push_back(periods.empty() ? P() : periods.front());
  }

  std::vector<P> Stats;
};

using PlayerGameStatsTransaction = StatisticsRecord<GameStatistics, vantor::StatTransaction>;
using PlayerGameStats = StatisticsRecord<GameStatistics, vantor::Stats>;
using PlayerGameStatsResponse = StatsResultBase<PlayerGameStats>;

using MedalStatsTransaction = StatisticsRecord<MedalStatistics, vantor::StatTransaction>;
using MedalStats = StatisticsRecord<MedalStatistics, vantor::Stats>;
using MedalStatsResponse = StatsResultBase<MedalStats>;

using EventStatsTransaction = StatisticsRecord<EventStatistics, vantor::StatTransaction>;
using EventStats = StatisticsRecord<EventStatistics, vantor::Stats>;
using EventStatsResponse = StatsResultBase<EventStats>;

using CurrencyStatsTransaction = StatisticsRecord<CurrencyStatistics, vantor::StatTransaction>;
using CurrencyStats = StatisticsRecord<CurrencyStatistics, vantor::Stats>;
using CurrencyStatsResponse = StatsResultBase<CurrencyStats>;

}  // namespace tessary
