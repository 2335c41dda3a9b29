/*
 * Ties every entry of the four statistics groups to its name string and its aggregation type.
 * StatisticsRecord calls these List methods from Declare, so an update record and a read record of
 * one group share the same names and types.
 */
#include "app/shell/statistics/statistics_records.h"

namespace tessary {

using enum vantor::StatisticAggregateType;

void GameStatistics::List(vantor::StatTable& t) {
  // Wins and Losses are declared Set, whereas HardWins and HardLosses are Add, so the values sent
  // for them are not interchangeable.
  t.Stat(Wins, {"wins", Set});
  t.Stat(Losses, {"losses", Set});
  // The one entry with the Streak type; RoundStreak below uses Set.
  t.Stat(WinStreak, {"winStreak", Streak});
  t.Stat(TilesPlayed, {"tilesPlayed", Add});
  t.Stat(MultipliersPlayed, {"multipliersPlayed", Add});
  t.Stat(MultipliersPlayedValue, {"multipliersPlayedValue", Add});
  t.Stat(HighestMultipliersPlayedValue, {"highestMultipliersPlayedValue", Max});
  t.Stat(HighestRoundScore, {"highestRoundScore", Max});
  t.Stat(HighestGameScore, {"highestGameScore", Max});
  // Entries named Longest or Highest use Max in each group that has them.
  t.Stat(LongestWinStreak, {"longestWinStreak", Max});
  t.Stat(HardWins, {"hardWins", Add});
  t.Stat(HardLosses, {"hardLosses", Add});
  t.Stat(RoundStreak, {"roundStreak", Set});
  t.Stat(LongestRoundStreak, {"longestRoundStreak", Max});
  t.Stat(PerfectGames, {"perfectGames", Add});
  t.Stat(WordsCompleted, {"wordsCompleted", Add});
}

void MedalStatistics::List(vantor::StatTable& t) {
  t.Stat(GoldMedals, {"goldMedals", Add});
  t.Stat(SilverMedals, {"silverMedals", Add});
  t.Stat(BronzeMedals, {"bronzeMedals", Add});
  t.Stat(VipGoldMedals, {"vipGoldMedals", Add});
  t.Stat(VipSilverMedals, {"vipSilverMedals", Add});
  t.Stat(VipBronzeMedals, {"vipBronzeMedals", Add});
}

void EventStatistics::List(vantor::StatTable& t) {
  t.Stat(HighestSnapshots, {"highestSnapshots", Max});
  t.Stat(RiruduZidoTilesCollected, {"riruduZidoTilesCollected", Add});
  t.Stat(VodeDuzEventsCompleted, {"vodeDuzEventsCompleted", Add});
}

void CurrencyStatistics::List(vantor::StatTable& t) {
  t.Stat(GoldSpent, {"goldSpent", Add});
  t.Stat(GoldReceived, {"goldReceived", Add});
}

}  // namespace tessary
