// A new player buys half an hour of the golden keyring in the shop, as the game ships, by finger:
// the first games until the menu opens, the keyring bought with the gems of a first start, its
// countdown on the play button of the home tab (or, with the profile "async", of the games'
// tab), and the doubled stake before the next game.
#include <fmt/format.h>

#include "app/game/pre_game/pre_game_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "main/support/road_test.h"

namespace tessary {
namespace {

constexpr Seconds kSettle = 3s;
constexpr int kMostSwipes = 6;
constexpr int kKeyringPrice = 60;

class KeyringRoad final : public RoadTest {
 public:
  explicit KeyringRoad(std::string profile) : RoadTest(5) { flags.Profile = std::move(profile); }

  void Walk() {
    Launch();
    AcceptFirstStart();
    PlayUntilTheMenuOpens();
    Advance(kSettle);
    if (flags.Profile.empty()) {
      DoTheGuidedTask();
    } else if (RunUntil([this] { return Sees("//LeveledUpView//Continue"); }, 5s)) {
      Advance(1s);
      LeaveTheLevelUp();
    }
    PutAsideWhatStandsInTheWay();
    EXPECT_FALSE(Sees("PlayButton/KeyringTimer"));

    Tap("ShopButton");
    Advance(2s);
    const int gems = Balance("Gem");
    for (int swipes = 0; swipes < kMostSwipes && !IsTappable("Buy", "keyring_half_hour");
         ++swipes) {
      const Vec2 from = Find("ShopTab//Scroll").Area.Center();
      Swipe(from, from - Vec2{0, 500}, 0.4s);
      Advance(1s);
    }
    Tap("//keyring_half_hour/Buy");
    Advance(kSettle);
    EXPECT_EQ(Balance("Gem"), gems - kKeyringPrice);
    EXPECT_TRUE(Service<KeyringCurrencyModel>().HasUnlimitedSupply());

    Tap("HomeButton");
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();
    ASSERT_TRUE(Sees("PlayButton/Keyring") && Sees("PlayButton/KeyringTimer"));
    const std::string shown = TextOf("PlayButton/KeyringTimer/KeyringTime");
    EXPECT_THAT(shown, testing::StartsWith("29:"));
    Advance(2s);
    EXPECT_NE(TextOf("PlayButton/KeyringTimer/KeyringTime"), shown);
    const int multiplier = StakeMultiplier();
    EXPECT_EQ(TextOf("PlayButton/Keyring/Multiplier"), fmt::format(" x{}", 2 * multiplier));

    // Before the game, the stake's prize counts twice while the keyring runs.
    Tap("//PlayButton");
    WaitFor("StartButton");
    Advance(1s);
    ASSERT_TRUE(Sees("PreGameView//Keyring/TimeLeft"));
    EXPECT_THAT(TextOf("PreGameView//Keyring/TimeLeft/Label"), testing::StartsWith("2"));
    EXPECT_EQ(TextOf("PreGameView//Keyring/Multiplier"), fmt::format(" x{}", 2 * multiplier));
    Snapshot(fmt::format("keyring_road_{}", flags.Profile.empty() ? "home" : flags.Profile));
  }

 private:
  void TestBody() override {}

  int Balance(std::string_view currency) {
    return Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
  }
  // The prize multiplier of the stake that the player has chosen, 1 for none.
  int StakeMultiplier() {
    const std::optional<PreGameTierData> tier = Service<PreGameModel>().GetCurrentTierData();
    return tier && tier->Reward.Multiplier > 1 ? tier->Reward.Multiplier : 1;
  }
  // A button of that name inside the object of that name, on screen and free to tap.
  bool IsTappable(std::string_view name, std::string_view within) const {
    const std::string path = fmt::format("{}/{}", within, name);
    return std::ranges::any_of(
        Tappable(), [&](const FoundObject& found) { return found.Path.ends_with(path); });
  }
};

class KeyringRoadTest : public testing::TestWithParam<std::string> {};

TEST_P(KeyringRoadTest, APlayerBuysAKeyringAndSeesItOnThePlayButtonAndBeforeTheGame) {
  KeyringRoad(GetParam()).Walk();
}

INSTANTIATE_TEST_SUITE_P(HomeAndGames, KeyringRoadTest, testing::Values("", "async"),
                         [](const auto& info) {
                           return info.param.empty() ? std::string("home") : info.param;
                         });

}  // namespace
}  // namespace tessary
