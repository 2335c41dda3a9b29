/*
 * Checks the simulated opponents of a league and the ranking that gives out places and rewards.
 * RunGame() stands for one launch of the game: a new controller takes up stored totals and the
 * time of the last update, then simulates up to each given time. Its result can be passed to
 * another RunGame(), which is how a restart is played through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu/league/leaderboard_bot_controller.h"
#include "menu/league/vip_league_ranking.h"

namespace tessary::menu {
namespace {

using testing::ElementsAre;

const DateTime kStart = DateTime::Utc(2030, 12, 29, 6, 30);
constexpr BotActivity kActivity{4, 20, 0.3};

OpponentPtr OpponentOf(std::string_view id) {
  return std::make_shared<OpponentData>(OpponentData{.Id = std::string(id)});
}

// One run of the game: it takes up the stored totals, and simulates at each of the times.
LeaderboardBotController::Bots RunGame(LeaderboardBotController::Bots bots, DateTime lastUpdate,
                                       std::vector<DateTime> times) {
  LeaderboardBotController controller(0, 1'000'000);
  controller.TryCreateBotProfiles(OpponentOf, kStart, lastUpdate, bots, kActivity);
  for (const DateTime time : times) bots = controller.SimulateBotData(time);
  return bots;
}

template <class Records, class Member>
auto Column(const Records& records, Member member) {
  // The member's type comes with a reference, and perhaps const, which a vector cannot hold, so
  // both are stripped.
  std::vector<std::remove_cvref_t<decltype(records[0].*member)>> values;
  for (const auto& record : records) values.push_back(record.*member);
  return values;
}

TEST(LeaderboardBotsTest, RestartsAndExtraUpdatesCountEveryGameOnce) {
  const auto bots = LeaderboardBotController::GenerateInitialBotData(
      5, kStart, {OpponentOf("anna"), OpponentOf("bert"), OpponentOf("cleo")});
  // Five bots are made from three opponents, so the fourth starts the list again and two bots
  // share an id.
  EXPECT_EQ(bots[3].Id, bots[0].Id);
  // Noon is 13:30 on the first day, and nextEvening is 20:30 on the second.
  const DateTime noon = kStart.AddHours(7);
  const DateTime nextEvening = kStart.AddHours(38);
  const auto totals = [](const auto& records) {
    return Column(records, &LeaderboardBotPersistedData::GamesTotal);
  };

  const auto inOneGo = totals(RunGame(bots, kStart, {nextEvening}));
  // Makes sure that the comparisons below do not merely match zeros with zeros.
  EXPECT_THAT(inOneGo, testing::Each(testing::Gt(0)));
  EXPECT_EQ(totals(RunGame(bots, kStart, {noon, noon, nextEvening, nextEvening})), inOneGo);
  EXPECT_EQ(totals(RunGame(RunGame(bots, kStart, {noon}), noon, {nextEvening})), inOneGo);
}

TEST(LeaderboardBotsTest, DaysThatAreSkippedWholeAddTheDailyRateAcrossTheNewYear) {
  // At one game a day, a simulated day holds none.
  LeaderboardBotProfileModel bot({.Id = "anna"}, {}, 1, kStart, DateTime::Utc(2030, 12, 30, 23));
  // Between the evening of 30 December and the morning of 2 January, two days are skipped whole,
  // the 31st and the 1st, and each adds one game.
  bot.SimulateGamesUntil(DateTime::Utc(2031, 1, 2, 9), 0, 100);
  EXPECT_EQ(bot.BotData.GamesTotal, 2);
  // The days skipped up to June would bring the total well past 100, so the last argument caps it.
  bot.SimulateGamesUntil(DateTime::Utc(2031, 6, 1), 0, 100);
  EXPECT_EQ(bot.BotData.GamesTotal, 100);
}

TEST(LeaderboardBotsTest, SkewnessPullsTheDailyRateDownAndHalvesRoundToEven) {
  EXPECT_EQ((BotActivity{1, 5, 0.1}.GamesPerDay(0.5)), 3);
  // With a skewness of 1 the middle of 0 to 100 falls from 50 to 25. Without any, the middle of 0
  // to 5 is 2.5, which rounds to the even 2.
  EXPECT_EQ((BotActivity{0, 100, 1}.GamesPerDay(0.5)), 25);
  EXPECT_EQ((BotActivity{0, 5, 0}.GamesPerDay(0.5)), 2);
}

TEST(LeagueRankingTest, TiesShareAPlaceWithThePlayerFirstAndNoPointsWinNothing) {
  // Place 2 lies in both rows, and the cell tied there gets the reward of the first. Place 5 lies
  // in the second row, but its cell has played no games and gets nothing.
  const VipLeaguePositionReward table[] = {{1, 2, {{"Gem", 50}}}, {2, 9, {{"Gem", 5}}}};
  std::vector<VipLeagueCellData> cells = {{.Id = "idle"},
                                          {.Id = "fourth", .GamesPlayed = 5},
                                          {.Id = "tied", .GamesPlayed = 8},
                                          {.Id = "first", .GamesPlayed = 10},
                                          {.Id = "player", .IsPlayer = true, .GamesPlayed = 8}};
  Rank(cells, table);
  EXPECT_THAT(Column(cells, &VipLeagueCellData::Id),
              ElementsAre("first", "player", "tied", "fourth", "idle"));
  // Two cells share place 2, so place 3 is left out and the next cell is fourth.
  EXPECT_THAT(Column(cells, &VipLeagueCellData::Position), ElementsAre(1, 2, 2, 4, 5));
  EXPECT_EQ(cells[2].Rewards, table[0].RewardKeys);
  EXPECT_EQ(cells[3].Rewards, table[1].RewardKeys);
  EXPECT_TRUE(cells[4].Rewards.empty());
}

}  // namespace
}  // namespace tessary::menu
