// The ladder's step arithmetic, and the one-time resolution of its rewards to currencies.
#include <gtest/gtest.h>

#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "features/live_events/data/game_event_data.h"
#include "platform/core/data/json.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

using namespace RewardLadderExtensions;

// Checks the ladder arithmetic on ladders built from bare amounts, where a step is completed once
// progress reaches the sum of the amounts up to and including it. The later tests parse event data
// from JSON and resolve its reward keys through a wallet wrapper over a wallet of two currencies.
// Resolution writes into the ladder it is given, so the same ladder is passed twice to show that a
// repeat changes nothing.
RewardLadder Ladder(std::vector<int> amounts) {
  RewardLadder ladder;
  for (int amount : amounts) ladder.Steps.push_back({.Amount = amount});
  return ladder;
}

TEST(RewardLadderTest, StepsProgressAndStartAmountsFollowTheRunningTotal) {
  const RewardLadder ladder = Ladder({10, 20, 30});
  // Steps of 10, 20 and 30 end at totals 10, 30 and 60. Progress 35 has passed two of them, so the
  // third is current with 35 - 30 = 5 collected on it. Past the end, at 70, the last step stays
  // current and 70 - 60 = 10 counts on it.
  const struct {
    int Progress, Completed, CurrentAmount, OnStep;
  } cases[] = {{0, 0, 10, 0},   {9, 0, 10, 9},  {10, 1, 20, 0}, {35, 2, 30, 5},
               {59, 2, 30, 29}, {60, 3, 30, 0}, {70, 3, 30, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(CalculateStepAsInt(ladder, c.Progress), c.Completed) << c.Progress;
    EXPECT_EQ(CalculateStep(ladder, c.Progress).Amount, c.CurrentAmount) << c.Progress;
    EXPECT_EQ(CalculateCollectedResourceOnThisStep(ladder, c.Progress), c.OnStep) << c.Progress;
  }
  // A step starts at the sum of those before it, so step 2 starts at 10 + 20 = 30. An index below
  // zero gives 0, and one past the end gives the whole total, 60.
  const std::pair<int, int> starts[] = {{-1, 0}, {0, 0}, {1, 10}, {2, 30}, {3, 60}, {9, 60}};
  for (const auto& [step, start] : starts) {
    EXPECT_EQ(CalculateStartAmountAtThisStep(ladder, step), start) << step;
  }
}

TEST(RewardLadderTest, AnEmptyLadderCountsNothingAndHasNoCurrentStep) {
  const RewardLadder empty;
  EXPECT_EQ(CalculateStepAsInt(empty, 25), 0);
  EXPECT_EQ(CalculateCollectedResourceOnThisStep(empty, 25), 25);
  // There is no step to return here, so a caller must know that the ladder has steps before it
  // asks for the current one.
  EXPECT_THROW(CalculateStep(empty, 0), std::out_of_range);
}

TEST(RewardLadderTest, AStepOfNoAmountIsPassedAtOnce) {
  // These amounts end at totals 0, 5, 5 and 10. Progress 0 already meets the first, 5 meets the
  // second and third together, and 7 leaves 7 - 5 = 2 on the last.
  const RewardLadder ladder = Ladder({0, 5, 0, 5});
  EXPECT_EQ(CalculateStepAsInt(ladder, 0), 1);
  EXPECT_EQ(CalculateStepAsInt(ladder, 5), 3);
  EXPECT_EQ(CalculateCollectedResourceOnThisStep(ladder, 7), 2);
  EXPECT_EQ(CalculateStepAsInt(Ladder({-2, 5}), 0), 1);
}

class FakeWallet final : public economy::IWalletStorage {
 public:
  // The list points into this object's own members, so a copied wallet would still list the
  // original's instances.
  FakeWallet() { _list = {&_coins, &_gems}; }
  const std::vector<const economy::IReadOnlyCurrencyInstance*>& CurrencyInstances() const override {
    return _list;
  }
  bool CanStore(std::string_view) const override { return true; }
  void PredictChange(vantor::CurrencyId, std::int64_t) override {}

  economy::Currency Coin{{.Id = "Coin"}}, Gem{{.Id = "Gem"}};

 private:
  // These follow Coin and Gem because members are constructed in order of declaration and each
  // instance is given its currency.
  economy::CurrencyInstance _coins{0, Coin}, _gems{0, Gem};
  std::vector<const economy::IReadOnlyCurrencyInstance*> _list;
};

TEST(RewardLadderTest, RewardsResolveToTheWalletsCurrenciesOnceAndUnknownKeysAreLeftOut) {
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  const TessaryWalletWrapper walletWrapper(wallet, currencyData);
  auto data = FromJsonText<CollectionGameEventData>(R"({"RewardLadder": {"Steps": [
      {"Amount": 10, "RewardKeys": [{"Key": "Coin", "Amount": 50}, {"Key": "Ruby", "Amount": 1}]},
      {"Amount": 20, "RewardKeys": [{"Key": "Gem", "Amount": 2, "MetaData": "x"}]}]}})");
  RewardLadder& ladder = data.GetRewardLadder();

  LogCapture log;
  AssignRewardLadder(ladder, walletWrapper);
  // The second call must neither add the resources again nor repeat the log line about the unknown
  // key.
  AssignRewardLadder(ladder, walletWrapper);
  ASSERT_EQ(ladder.Steps[0].RewardResources.size(), 1u);
  EXPECT_EQ(ladder.Steps[0].RewardResources[0].Currency, &wallet.Coin);
  EXPECT_EQ(ladder.Steps[0].RewardResources[0].Amount, 50);
  ASSERT_EQ(ladder.Steps[1].RewardResources.size(), 1u);
  EXPECT_EQ(ladder.Steps[1].RewardResources[0].Currency, &wallet.Gem);
  EXPECT_EQ(ladder.Steps[1].RewardResources[0].MetaData, "x");
  EXPECT_EQ(log.Count("Ruby"), 1);
  // The resolved resources refer to live currency objects, so they stay out of the JSON, which
  // keeps only the keys.
  EXPECT_EQ(ToJsonText(ladder).find("RewardResources"), std::string::npos);

  RewardLadder empty;
  AssignRewardLadder(empty, walletWrapper);
  EXPECT_TRUE(empty.Steps.empty());
}

TEST(GameEventDataTest, ReadsCaseInsensitivelyAndTellsAMissingPopupFromANullOne) {
  const auto read = FromJsonText<CollectionGameEventData>(
      R"({"name": "Fair", "LEVELREQUIREMENT": 5, "collectionItem": "Acorn",
          "BoardAddons": [{"Id": "LetterBlock"}], "ScheduledPopupData": {"Id": "w", "Enabled": true}})");
  EXPECT_EQ(read.Name, "Fair");
  EXPECT_EQ(read.LevelRequirement, 5);
  EXPECT_EQ(read.GetCollectionItem(), "Acorn");
  ASSERT_EQ(read.BoardAddons.size(), 1u);
  ASSERT_TRUE(read.ScheduledPopupData);
  EXPECT_TRUE(read.ScheduledPopupData->Enabled);

  // A missing key leaves the default, which holds a value, while an explicit null empties the
  // optional.
  EXPECT_TRUE(FromJsonText<GameEventData>("{}").ScheduledPopupData.has_value());
  EXPECT_FALSE(FromJsonText<GameEventData>(R"({"ScheduledPopupData": null})").ScheduledPopupData);
  EXPECT_EQ(FromJsonText<GameEventData>(R"({"Name": null})").Name, "");
}

}  // namespace
}  // namespace tessary
