/*
 * Runs statistics and leaderboards through a real client and a local server, then checks the
 * aggregation and lookup helpers on their own. The fixture logs a client in with the statistics
 * module. Its commit helper writes one Play per transaction, and the tests read the totals back by
 * suffix, period or name. For cases the server would not produce by itself, a test replaces a
 * route with fixed JSON before it reads. A leaderboard view has to be asked whether it is online
 * and whether it exists before its entry may be taken. The last two tests need no server and call
 * the helpers directly.
 */
#include <fmt/format.h>

#include "backend/services/statistics/statistic_methods.h"
#include "backend/services/support/backend_rig.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/text/format.h"

namespace tessary::vantor {
namespace {

using enum StatisticAggregateType;
using Period = StatisticAggregationPeriod;

// Tiles names no aggregate type and adds up, as the totals below show, and it is the one statistic
// here that asks for daily values as well.
struct Play : Stats {
  StatisticEntry Tiles, Streak, Best;

  void Declare(StatTable& t) override {
    t.Stat(Tiles, {.Prefix = "tilesPlayed",
                   .FetchOptions = StatFetchOptions{.Aggregations = {Period::Daily}}});
    // The type is written in full because inside Play the member Streak hides the enumerator that
    // the using declaration brings in. Max has no such clash.
    t.Stat(Streak, {"winStreak", StatisticAggregateType::Streak});
    t.Stat(Best, {"highestGameScore", Max});
  }
};

// Wins stays an optional so that a record can exist before a read has filled it. The tests take it
// with value(), which throws if no view was put there.
struct Ranked : Stats {
  std::optional<LeaderboardView> Wins;

  void Declare(StatTable& t) override { t.LeaderboardPos(Wins, "wins"); }
};

class StatisticsTest : public LoopTest {
 protected:
  StatisticsTest() {
    // The module has to be listed before the client starts, since Start builds the client from
    // Config.
    backend.Config.AdditionalMethods = {ModuleOf<StatisticMethods>()};
    backend.StartLoggedIn();
  }

  StatisticMethods& Module() { return backend.Module<StatisticMethods>(); }

  // Tiles and Best get the same number, so one call feeds both a sum and a maximum. The entries
  // are written through a reference into the transaction and must be set before Commit sends them.
  void Commit(int tiles, int won, std::string suffix = kDefaultSuffix) {
    auto transaction = Module().CreateNewStatisticTransaction<Play>({.Suffix = suffix});
    Play& play = transaction.GetStatTransaction();
    play.Tiles = play.Best = StatisticEntry::Create(tiles);
    play.Streak = StatisticEntry::Create(won);
    Await(transaction.Commit());
  }

  // As a member it is built after the LoopTest base and destroyed before it, so the main loop is
  // there for the rig's whole life.
  BackendRig backend;
};

TEST_F(StatisticsTest, CommittedValuesReadBackByKindPeriodAndSuffix) {
  Commit(10, 1);
  Commit(30, 0);
  // A day's jump puts the first two commits into yesterday, which offset -1 then selects, and
  // leaves the third in today.
  backend.Time.Jump(24h);
  Commit(5, 1);
  Commit(99, 1, "other");

  // The result has one list of records for each parameter set, in the order of the sets, so
  // values(2) is the daily read.
  const auto read = Await(Module().GetUserStatistics<Play>(std::vector<GetUserStatsParameters>{
      {},
      {.Suffix = "other"},
      {.AggregationPeriod = Period::Daily, .AggregationOffset = -1},
      {.Suffix = "unused"}}));
  const auto values = [&](int set) {
    const Play& play = read.at(set).at(0);
    return std::tuple(play.Tiles.Value, play.Streak.Value, play.Best.Value);
  };
  // Tiles is 10 + 30 + 5 = 45, the streak went 1, 0, 1, and the best single game is 30. The 99
  // stays with its own suffix.
  EXPECT_EQ(values(0), std::tuple(45, 1, 30));
  EXPECT_EQ(values(1), std::tuple(99, 1, 99));
  // Yesterday alone holds 10 + 30 = 40. Its streak is 0 because the second commit was a loss.
  EXPECT_EQ(values(2), std::tuple(40, 0, 30));
  // Nothing was committed under this suffix. The read still returns a record, with its entries
  // marked Null instead of failing.
  EXPECT_TRUE(read[3][0].Tiles.Null);

  // A name without a suffix reads the default one, so the three commits of 10, 30 and 5 are
  // counted and the one under "other" is not.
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
  // Play fetches daily values only, so asking for a weekly update throws at once. The transaction
  // stays usable: the daily update is requested from it next and then committed.
  EXPECT_THROW(transaction.OnWeeklyUpdated<Play>(), std::invalid_argument);
  const auto daily = transaction.OnDailyUpdated<Play>();
  Await(transaction.Commit());
  // The stored 10 is the value before, and 10 + 4 = 14 the one after. The result is read only once
  // the commit has been awaited.
  EXPECT_EQ(std::pair(daily.Result().Before.Tiles.Value, daily.Result().After.Tiles.Value),
            std::pair(10, 14));

  // With this script in place the commit is refused. The updates handle taken earlier has to fail
  // with the same exception type, so that whoever holds only the handle learns of it too.
  backend.Server().Script({"statistic/"});
  auto refused = Module().CreateNewStatisticTransaction<Play>();
  const auto updates = refused.OnUpdatesReceived<Play>();
  EXPECT_THROW(Await(refused.Commit()), VantorRequestException);
  EXPECT_THROW(updates.Result(), VantorRequestException);
}

// "tilesPlayed" and "tilesPlayed:default" are the same statistic, as a missing suffix means the
// default one. With values 1 and 2 for it, the read throws instead of picking one.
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

// One entry of a leaderboard read's answer: the request that it echoes and the leaderboard "wins"
// of that suffix, with the owner's row and a top list.
std::string Answered(std::string_view retention, std::string_view owner, std::string_view suffix,
                     int rank, std::string_view metadata = "[]") {
  // Doubled braces are literal ones in a format string, and the numbered fields let one argument
  // appear in several places: suffix "b" gives "wins:b" in both the echoed request and the
  // leaderboard. The metadata goes in as raw JSON, so it has to be a valid array.
  return fmt::format(R"({{"request": {{"retention": "{0}", "ownerType": "user", "ownerId": "{1}",
          "statisticNames": ["wins:{2}"]}}, "leaderboards": {{"online": true, "exists": true,
          "leaderboardInfo": {{"name": "wins:{2}", "retention": "{0}"}},
          "position": {{"entry": {{"ownerId": "{1}", "rank": {3}, "metadata": {4}}},
          "topList": [{{"ownerId": "5"}}, {{"ownerId": "{1}"}}]}}}}}})",
                     retention, owner, suffix, rank, metadata);
}

class LeaderboardReadTest : public StatisticsTest {
 protected:
  // What the server answers to every leaderboard read: these entries, in this order.
  void Answer(std::vector<std::string> entries) {
    // Both lambdas copy the entries because the route runs after Answer has returned. A later call
    // takes the place of an earlier one, which the loop over broken answers relies on.
    backend.Server().With([entries](server::Api& api) {
      api.Route<orbell::RequestGetLeaderboardForStatistic>([entries](auto&, const auto&) {
        return FromJsonText<orbell::GetStatisticLeaderboardResponse>(R"({"leaderboardEntries": [)" +
                                                                     Join(entries, ",") + "]}");
      });
    });
  }
};

TEST_F(LeaderboardReadTest, ALeaderboardIsReadOnlyAfterBothChecks) {
  Answer({Answered("daily", "1", "default", 2)});
  const LeaderboardView view =
      Await(Module().GetLeaderboards<Ranked>(GetUserStatisticLeaderboardParameters()))
          .at(0)
          .Wins.value();
  EXPECT_TRUE(view.IsOnline());
  // Being online is not enough: until DoesExist has been asked as well, GetEntry throws, even
  // though the answer holds an entry.
  EXPECT_THROW(view.GetEntry(), std::logic_error);
  ASSERT_TRUE(view.DoesExist());
  EXPECT_EQ(view.GetEntry()->Rank, 2);
  // The owner "1" is second in the top list that Answered writes, after "5".
  EXPECT_TRUE(view.IsInTopList());
}

// Each entry of the answer goes by the request that it echoes, in the answer's order, and takes
// its suffix from the echoed names.
TEST_F(LeaderboardReadTest, AnAnswerBelongsToTheSetThatItEchoes) {
  // Three entries answer two sets. The last, for owner "2" and suffix "c", is still accepted: it
  // matches the first set by its daily period, and that set names no owner to compare with.
  Answer({Answered("weekly", "7", "b", 30), Answered("daily", "1", "a", 4),
          Answered("daily", "2", "c", 9)});
  const auto records = Await(Module().GetLeaderboards<Ranked>({
      {.Retention = Period::Daily, .Suffix = "a"},
      {.Owner = StatisticOwner::FromUserId(7), .Retention = Period::Weekly, .Suffix = "b"},
  }));
  ASSERT_EQ(records.size(), 3u);
  const std::tuple<Period, std::string, std::int64_t> expected[] = {
      {Period::Weekly, "b", 30}, {Period::Daily, "a", 4}, {Period::Daily, "c", 9}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Ranked& record = records[i];
    const LeaderboardView& view = record.Wins.value();
    ASSERT_TRUE(view.IsOnline() && view.DoesExist());
    EXPECT_EQ(std::tuple(record.AggregationPeriod, record.Suffix, view.GetEntry()->Rank),
              expected[i]);
    // The answer carries no bounds or offset for the period, so these fields keep the epoch and
    // zero.
    EXPECT_EQ(std::tuple(record.From, record.To, record.Offset),
              std::tuple(DateTime::UnixEpoch(), DateTime::UnixEpoch(), 0));
  }
}

TEST_F(LeaderboardReadTest, AnAnswerThatCannotBeTakenFailsTheRead) {
  // Each case breaks one thing in an answer to the same set, weekly and owner 7. The two written
  // out in full lack the names that give the suffix, or the leaderboard itself.
  const std::pair<std::string_view, std::string> cases[] = {
      {"a period not asked for", Answered("monthly", "7", "default", 1)},
      {"another owner than the one asked for", Answered("weekly", "8", "default", 1)},
      {"no statistic name",
       R"({"request": {"retention": "weekly", "ownerType": "user", "ownerId": "7"}})"},
      {"no leaderboard of the record", R"({"request": {"retention": "weekly", "ownerType": "user",
          "ownerId": "7", "statisticNames": ["wins:default"]}})"},
      {"a metadata key twice",
       Answered("weekly", "7", "default", 1, R"([{"key": "k", "value": "1"}, {"key": "k"}])")},
  };
  for (const auto& [what, entry] : cases) {
    Answer({entry});
    EXPECT_THROW(Await(Module().GetLeaderboards<Ranked>(
                     {{.Owner = StatisticOwner::FromUserId(7), .Retention = Period::Weekly}})),
                 DataError)
        << what;
  }
  // The accepted counterpart: two different keys, one of them without a value, which reads as
  // empty text.
  Answer({Answered("weekly", "7", "default", 1, R"([{"key": "k", "value": "1"}, {"key": "j"}])")});
  const auto records = Await(Module().GetLeaderboards<Ranked>({{.Retention = Period::Weekly}}));
  ASSERT_TRUE(records.at(0).Wins->IsOnline() && records[0].Wins->DoesExist());
  EXPECT_EQ(records[0].Wins->GetEntry()->ValueMetadata, (StatisticMetadata{{"j", ""}, {"k", "1"}}));
}

// An update's answer names the leaderboards whose standing it changed: each declared leaderboard
// takes the first of its prefix and period, whatever the suffix, and its rows from before the
// update where there are some, else from after.
TEST(LeaderboardChangeTest, AnUpdateTakesTheFirstChangeOfItsPrefixAndPeriod) {
  const auto answer = FromJsonText<orbell::UpdateStatisticsResponse>(R"({
      "getUpdatedLeaderboardPositionResponses": [
        {"online": true, "exists": true, "leaderboardInfo": {"name": "wins:a", "retention": "weekly"},
         "after": {"entry": {"ownerId": "1", "rank": 9}}},
        {"online": true, "exists": true, "changed": true,
         "leaderboardInfo": {"name": "wins:a", "retention": "daily"},
         "after": {"entry": {"ownerId": "1", "rank": 3}}},
        {"online": true, "exists": true, "leaderboardInfo": {"name": "wins:b", "retention": "daily"},
         "before": {"entry": {"ownerId": "1", "rank": 7}}, "after": {"entry": {"ownerId": "1", "rank": 6}}},
        {"online": false, "exists": true, "changed": true,
         "leaderboardInfo": {"name": "losses:a", "retention": "daily"}}]})");
  // The period must match, and so must the whole prefix before the colon: "win" does not find
  // "wins:a".
  EXPECT_EQ(FindMatchingLeaderboardPositionResponse(answer, Period::Monthly, "wins"), nullptr);
  EXPECT_EQ(FindMatchingLeaderboardPositionResponse(answer, Period::Daily, "win"), nullptr);

  const auto* daily = FindMatchingLeaderboardPositionResponse(answer, Period::Daily, "wins");
  // The result points into the answer, which must therefore outlive it. Index 0 is passed over for
  // being weekly, and index 2 would match too but comes later.
  ASSERT_EQ(daily, &answer.GetUpdatedLeaderboardPositionResponses[1]);
  const LeaderboardView before = GetLeaderboardViewFromResponse(*daily, daily->Before);
  ASSERT_TRUE(before.IsOnline() && before.DoesExist());
  // This entry has no rows from before the update, so the rank 3 comes from those after it.
  EXPECT_EQ(before.GetEntry()->Rank, 3);
  EXPECT_TRUE(before.IsChanged());
  const auto& b = answer.GetUpdatedLeaderboardPositionResponses[2];
  const LeaderboardView earlier = GetLeaderboardViewFromResponse(b, b.Before);
  ASSERT_TRUE(earlier.IsOnline() && earlier.DoesExist());
  EXPECT_EQ(earlier.GetEntry()->Rank, 7);
  // Without a second argument the view shows the standing after the update: 6, where the earlier
  // view had 7.
  const LeaderboardView later = GetLeaderboardViewFromResponse(b);
  ASSERT_TRUE(later.IsOnline() && later.DoesExist());
  EXPECT_EQ(later.GetEntry()->Rank, 6);

  const auto* losses = FindMatchingLeaderboardPositionResponse(answer, Period::Daily, "losses");
  ASSERT_NE(losses, nullptr);
  const LeaderboardView offline = GetLeaderboardViewFromResponse(*losses);
  // The answer says changed, but an offline leaderboard reports no change and gives no info, even
  // after both checks have been made.
  EXPECT_FALSE(offline.IsChanged());
  EXPECT_TRUE(offline.DoesExist());
  EXPECT_FALSE(offline.IsOnline());
  EXPECT_THROW(offline.GetLeaderboardInfo(), std::logic_error);
}

TEST(StatisticEntryTest, EachKindCombinesByItsRule) {
  // Add wraps on overflow instead of stopping at INT_MAX. An average that falls on a half goes to
  // the even neighbour: 12.5 gives 12 and 3.5 gives 4.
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
    // The kind is set on the running sum alone, and each result has to carry it on. The start must
    // count as no value: taken as 0, it would make Min of 5 and 3 come out as 0.
    StatisticEntry sum{.AggregateType = kind};
    for (int second = 0; const int value : values) {
      sum = sum + StatisticEntry{.Value = value,
                                 .LastUpdate = DateTime::FromUnixSeconds(++second),
                                 .Updates = 1,
                                 .Null = false};
    }
    EXPECT_EQ(sum.Value, expected);
    // The value is the current run of 2, while "max" keeps the longest one, the 3 wins before the
    // loss.
    if (kind == Streak) EXPECT_EQ(sum.Metadata, (StatisticMetadata{{"max", "3"}, {"r", "1"}}));
  }
}

}  // namespace
}  // namespace tessary::vantor
