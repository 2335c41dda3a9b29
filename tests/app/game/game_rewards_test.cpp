/*
 * Checks the sums behind the rewards for a game and the rule for offering another game. The
 * functions take plain values, so the tests need no fixture.
 */
#include "app/game/flow/game_rewards.h"

#include <gtest/gtest.h>

#include "app/game/game_over/game_over_records.h"

namespace tessary {
namespace {

using GameRewards::Rewards;

TEST(GameRewardsTest, OnlyPointsAreMultipliedAndAKeyringDoublesThat) {
  const auto rewards = [](int multiplier, bool keyring) {
    return GameRewards::CalculateRewards({.Multiplier = multiplier,
                                          .ScoreBasedRewards = {{"Coin", 1}, {"Gem", 2}},
                                          .StaticRewards = {{"Gem", 5}}},
                                         150, keyring);
  };
  // With 150 points at 2 gems each, a multiplier of 0 counts as 1: 300 gems and the 5 static ones.
  // With 3 and the keyring it is 300 times 6, plus 5, so the static part is never multiplied.
  EXPECT_EQ(rewards(0, false), (Rewards{{"Gem", 305}, {"Coin", 150}}));
  EXPECT_EQ(rewards(2, false), (Rewards{{"Gem", 605}, {"Coin", 300}}));
  EXPECT_EQ(rewards(3, true), (Rewards{{"Gem", 1805}, {"Coin", 900}}));
}

TEST(GameRewardsTest, TheCapLowersOrRemovesCoinsAndNeverRaisesThem) {
  const auto capped = [](int cap) {
    Rewards rewards{{"Coin", 300}, {"Gem", 5}};
    GameRewards::AdjustCoinReward(rewards, cap);
    return rewards;
  };
  EXPECT_EQ(capped(900), (Rewards{{"Coin", 300}, {"Gem", 5}}));
  EXPECT_EQ(capped(100), (Rewards{{"Coin", 100}, {"Gem", 5}}));
  // A cap of 0 takes the coin entry out of the list instead of leaving it with an amount of 0.
  EXPECT_EQ(capped(0), (Rewards{{"Gem", 5}}));
}

TEST(GameOverScreenDataTest, PlayAgainIsHiddenOnlyWhenThereIsAWayHome) {
  struct Case {
    int Wins;
    bool Themed, Async, PlayAgain;
  };
  // The menu opens at 3 wins. At 2 even a themed game keeps the button; at exactly 3 only an async
  // game does; at 4 it goes when the next game is themed.
  for (const Case& test : std::initializer_list<Case>{{2, true, false, true},
                                                      {3, false, false, false},
                                                      {3, false, true, true},
                                                      {4, true, false, false},
                                                      {4, false, false, true}}) {
    const GameOverScreenData data{.UnlockMetaData = {test.Wins >= 3, test.Wins, test.Wins - 1, 3},
                                  .NextGameIsThemed = test.Themed,
                                  .BoardLevelIndex = test.Wins};
    EXPECT_EQ(data.ShouldShowPlayAgain(test.Async), test.PlayAgain) << test.Wins;
  }
}

}  // namespace
}  // namespace tessary
