#include "backend/services/statistics/statistic_methods.h"
#include "backend/services/support/backend_rig.h"
#include "platform/core/support/loop_test.h"

namespace tessary::vantor {
namespace {

using enum StatisticAggregateType;
using Period = StatisticAggregationPeriod;

struct Play : Stats {
  StatisticEntry Tiles, Streak, Best;

  void Declare(StatTable& t) override {
    t.Stat(Tiles, {.Prefix = "tilesPlayed",
                   .FetchOptions = StatFetchOptions{.Aggregations = {Period::Daily}}});
    t.Stat(Streak, {"winStreak", StatisticAggregateType::Streak});
    t.Stat(Best, {"highestGameScore", Max});
  }
};

struct Ranked : Stats {
  std::optional<LeaderboardView> Wins;

  void Declare(StatTable& t) override { t.LeaderboardPos(Wins, "wins"); }
};

class StatisticsTest : public LoopTest {
 protected:
  StatisticsTest() {
    backend.Config.AdditionalMethods = {ModuleOf<StatisticMethods>()};
    backend.StartLoggedIn();
  }

  StatisticMethods& Module() { return backend.Module<StatisticMethods>(); }

  void Commit(int tiles, int won, std::string suffix = kDefaultSuffix) {
    auto transaction = Module().CreateNewStatisticTransaction<Play>({.Suffix = suffix});
    Play& play = transaction.GetStatTransaction();
    play.Tiles = play.Best = StatisticEntry::Create(tiles);
    play.Streak = StatisticEntry::Create(won);
    Await(transaction.Commit());
  }

  BackendRig backend;
};

TEST_F(StatisticsTest, CommittedValuesReadBackByKindPeriodAndSuffix) {
  Commit(10, 1);
  Commit(30, 0);
  backend.Time.Jump(24h);
  Commit(5, 1);
  Commit(99, 1, "other");

  const auto read = Await(Module().GetUserStatistics<Play>(std::vector<GetUserStatsParameters>{
      {},
      {.Suffix = "other"},
      {.AggregationPeriod = Period::Daily, .AggregationOffset = -1},
      {.Suffix = "unused"}}));
  const auto values = [&](int set) {
    const Play& play = read.at(set).at(0);
    return std::tuple(play.Tiles.Value, play.Streak.Value, play.Best.Value);
  };
  EXPECT_EQ(values(0), std::tuple(45, 1, 30));
  EXPECT_EQ(values(1), std::tuple(99, 1, 99));
  EXPECT_EQ(values(2), std::tuple(40, 0, 30));
  EXPECT_TRUE(read[3][0].Tiles.Null);

  const StatisticName tiles = StatisticName::Of("tilesPlayed");
  EXPECT_EQ(Await(Module().GetUserStatistics({.StatisticNames = {tiles}}))
                .at(0)
                .Entries.at(tiles)
                .Updates,
            3);
}

TEST_F(StatisticsTest, AnUpdateAnswersWithTheValuesBeforeAndAfterAndFailsAsOne) {
  Commit(10, 1);
  auto transaction = Module().CreateNewStatisticTransaction<Play>();
  transaction.GetStatTransaction().Tiles = StatisticEntry::Create(4);
  EXPECT_THROW(transaction.OnWeeklyUpdated<Play>(), std::invalid_argument);
  const auto daily = transaction.OnDailyUpdated<Play>();
  Await(transaction.Commit());
  EXPECT_EQ(std::pair(daily.Result().Before.Tiles.Value, daily.Result().After.Tiles.Value),
            std::pair(10, 14));

  backend.Server().Script({"statistic/"});
  auto refused = Module().CreateNewStatisticTransaction<Play>();
  const auto updates = refused.OnUpdatesReceived<Play>();
  EXPECT_THROW(Await(refused.Commit()), VantorRequestException);
  EXPECT_THROW(updates.Result(), VantorRequestException);
}

TEST_F(StatisticsTest, AReadThatNamesAStatisticTwiceFails) {
  backend.Server().With([](server::Api& api) {
    api.Route<orbell::RequestGetStatistics>([](auto&, const auto&) {
      return FromJsonText<orbell::GetStatisticsResponse>(R"({"entries": {"result": {"entries": [
          {"name": "tilesPlayed:default", "value": 1, "updates": 1},
          {"name": "tilesPlayed", "value": 2, "updates": 1}]}}})");
    });
  });
  EXPECT_THROW(Await(Module().GetUserStatistics<Play>(GetUserStatsParameters())), DataError);
}

TEST_F(StatisticsTest, ALeaderboardIsReadOnlyAfterBothChecks) {
  backend.Server().With([](server::Api& api) {
    api.Route<orbell::RequestGetLeaderboardForStatistic>([](auto&, const auto&) {
      return FromJsonText<orbell::GetStatisticLeaderboardResponse>(
          R"({"leaderboardEntries": {"leaderboards": {
          "online": true, "exists": true, "leaderboardInfo": {"name": "wins:default", "retention": "daily"},
          "position": {"entry": {"ownerId": "1", "rank": 2}, "topList": [{"ownerId": "5"}, {"ownerId": "1"}]}}}})");
    });
  });
  const LeaderboardView view = Await(Module().GetLeaderboards<Ranked>({{}})).at(0).Wins.value();
  EXPECT_THROW(view.GetEntry(), std::logic_error);
  ASSERT_TRUE(view.IsOnline() && view.DoesExist());
  EXPECT_EQ(view.GetEntry()->Rank, 2);
  EXPECT_TRUE(view.IsInTopList());
}

TEST(StatisticEntryTest, EachKindCombinesByItsRule) {
  const std::tuple<StatisticAggregateType, std::vector<int>, int> cases[] = {
      {Add, {INT_MAX, 1}, INT_MIN},
      {Set, {5, 3}, 3},
      {Max, {5, 3}, 5},
      {Min, {5, 3}, 3},
      {Avg, {12, 13}, 12},
      {Avg, {3, 4}, 4},
      {Streak, {1, 1, 1, 0, 1, 1}, 2},
  };
  for (const auto& [kind, values, expected] : cases) {
    StatisticEntry sum{.AggregateType = kind};
    for (int second = 0; const int value : values) {
      sum = sum + StatisticEntry{.Value = value,
                                 .LastUpdate = DateTime::FromUnixSeconds(++second),
                                 .Updates = 1,
                                 .Null = false};
    }
    EXPECT_EQ(sum.Value, expected);
    if (kind == Streak) EXPECT_EQ(sum.Metadata, (StatisticMetadata{{"max", "3"}, {"r", "1"}}));
  }
}

}  // namespace
}  // namespace tessary::vantor
