// A new player's first week, as the game ships, by finger: consent and terms, the first games
// until the menu opens, a renovation task, a paid game with a booster, a purchase and coins bought
// with its gems; then a game a day, with the events as the server's schedule brings them round (the
// leaderboard, the offer and the offer ladder, the weekly spinner, the collection event, the
// letter blocker) and what each game brings up on the way home; the game is closed each night and
// opened the next morning, the last time after a change of language. The same seed must give the
// same road, step by step.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "main/support/road_test.h"
#include "platform/core/time/clock.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary {
namespace {

constexpr Seconds kSettle = 3s;
constexpr int kMostSwipes = 4;
constexpr int kMostPopups = 6;
// The bot wins a game now and then, whatever the board; after a lost one the letter blocker is
// shut for half an hour.
constexpr int kMostGamesToAWin = 3;
constexpr Seconds kLetterBlockerCooldown = 31min;
constexpr std::array kBadges = {
    "CollectionLeaderboardBadge", "CollectionEventBadge", "LetterblockerBadge",
    "OfferLadderBadge",           "OfferChestBadge",      "SpinnerEventBadge"};

class FirstWeek final : public RoadTest {
 public:
  explicit FirstWeek(int seed) : RoadTest(seed) {}

  // The road, and a line for each step of it: where the player is and what they hold.
  std::vector<std::string> Walk() {
    Launch();
    AcceptFirstStart();
    Note("first start");

    PlayUntilTheMenuOpens();
    Note("menu");

    DoTheGuidedTask();
    Note("task");

    Tap("PlayButton");
    WaitFor("StartButton");
    Advance(1s);
    Tap("Boosters//WildTile");
    Tap("StartButton");
    Advance(kSettle);
    if (Sees("ChooseCategoryView")) Tap(Find(By::Name, "ChooseButton").front().Area.Center());
    PlayTheGame();
    Note("paid game");
    Tap("GoHomeButton");
    RunUntil(IsInMenu);
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();

    Tap("ShopButton");
    Tap("gems_handful/Buy");
    Tap("TestPurchaseSheet//Buy");
    Advance(kSettle);
    Note("purchase");
    // The coins lie further down the shop, and are paid in gems.
    const auto coinsInSight = [this] {
      return std::ranges::any_of(Tappable(), [](const FoundObject& found) {
        return found.Path.ends_with("coins_bag/Buy");
      });
    };
    for (int swipes = 0; swipes < kMostSwipes && !coinsInSight(); ++swipes) {
      const Vec2 from = Find("gems_pouch/Buy").Area.Center();
      Swipe(from, from - Vec2{0, 500}, 0.4s);
      Advance(1s);
    }
    Tap("//coins_bag/Buy");
    Advance(kSettle);
    Day("coins");
    Tap("HomeButton");
    Advance(kSettle);

    // Day one: the leaderboard runs, and the fifth win brings the offer, the offer ladder and the
    // weekly spinner. The offer is bought with the coins, and the ladder's first step is free.
    Look("CollectionLeaderboardBadge");
    const int coins = Balance("Coin");
    PlayADay("day 1");
    EXPECT_TRUE(_boughtTheOffer);
    const int afterTheOffer = Balance("Coin");
    EXPECT_LT(afterTheOffer, coins);
    Look("OfferLadderBadge", "Position1//Buy");
    EXPECT_EQ(Balance("Coin"), afterTheOffer + 100);
    Look("SpinnerEventBadge");

    // Day two: the collection event, and the leaderboard's end is paid.
    NextMorning();
    Look("CollectionEventBadge");
    PlayADay("day 2");

    // Day three: the letter blocker, joined from its badge and played until a game is won, which
    // moves the player up its path and shows it on the way home; a lost game shuts it for its
    // cooldown, which the player waits out.
    NextMorning();
    Look("LetterblockerBadge", "StartButton");
    const auto movedUp = [this] {
      return std::ranges::any_of(Notes(), [](const std::string& note) {
        return note.starts_with("day 3 closed LetterBlockerProgressionView/");
      });
    };
    for (int game = 0; game < kMostGamesToAWin && !movedUp(); ++game) {
      if (game > 0) Advance(kLetterBlockerCooldown);
      PlayADay("day 3");
    }
    EXPECT_TRUE(movedUp()) << fmt::format("{}", fmt::join(Notes(), "\n"));

    Tap("SettingsButton");
    Tap("Language");
    Advance(1s);
    Tap(Find("Spanish").Area.Center());
    Tap("SaveButton");
    Advance(kSettle);
    Note("language");

    // Day four, in Spanish: the leaderboard comes round again.
    NextMorning();
    Look("CollectionLeaderboardBadge");
    EXPECT_EQ(WalletDisagreement(), "");
    // The analytics have no form for a bundle's many goods, and say so.
    EXPECT_THAT(log.Errors(),
                testing::Each(testing::HasSubstr("Economy tracking not yet support")));
    return Notes();
  }

 private:
  void TestBody() override {}

  int Balance(std::string_view currency) {
    return Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
  }

  // The game of the day from the menu's play button, and home again to what it brings up.
  void PlayADay(const std::string& day) {
    Tap("PlayButton");
    WaitFor("StartButton");
    Advance(1s);
    Tap("StartButton");
    Advance(kSettle);
    if (Sees("ChooseCategoryView")) Tap(Find(By::Name, "ChooseButton").front().Area.Center());
    PlayTheGame();
    Day(day + " game");
    Tap("GoHomeButton");
    RunUntil(IsInMenu);
    Advance(kSettle);
    AnswerWhatComes(day);
  }

  // The popups that a return to the menu brings, each answered as a player would: the first offer
  // is bought, rewards are claimed, a free spin is spun, and the rest are closed.
  void AnswerWhatComes(const std::string& day) {
    for (int popups = 0; popups < kMostPopups; ++popups) {
      PutAsideWhatStandsInTheWay();
      if (Sees("//OfferPopup//Buy") && !_boughtTheOffer) {
        _boughtTheOffer = true;
        Advance(1s);
        Tap("//OfferPopup//Buy");
        Advance(kSettle);
        Day(day + " offer bought");
        continue;
      }
      const std::vector<FoundObject> tappable = Tappable();
      const auto answer = std::ranges::find_if(tappable, [](const FoundObject& found) {
        return found.Name == "ClaimButton" || found.Name == "Collect" || found.Name == "SpinButton";
      });
      if (answer != tappable.end()) {
        const std::string name = answer->Path.substr(answer->Path.rfind("Layers/") + 7);
        Tap(answer->Area.Center());
        Advance(kSettle);
        Day(day + " " + name);
        continue;
      }
      if (!Sees("//Layers/*/Frame/CloseButton")) return;
      const std::string path = Find("//Layers/*/Frame/CloseButton").Path;
      Day(day + " closed " + path.substr(path.rfind("Layers/") + 7));
      Tap("//Layers/*/Frame/CloseButton");
      Advance(2s);
    }
  }

  // Opens the event behind a badge that the schedule has brought, taps `then` in it, and closes
  // it again.
  void Look(const std::string& badge, const std::string& then = "") {
    if (!RunUntil([&] { return IsTappable(badge); }, 10s))
      throw std::runtime_error("No " + badge + " on " + Clock::UtcNow().ToString() + "; see " +
                               Snapshot("first_week_no_" + badge).string());
    Tap("//" + badge);
    Advance(2s);
    if (!then.empty()) {
      Tap("//" + then);
      Advance(kSettle);
    }
    Day(badge);
    CloseTheLayers();
  }

  void CloseTheLayers() {
    for (int i = 0; i < kMostPopups && Sees("//Layers/*/Frame/CloseButton"); ++i) {
      Tap("//Layers/*/Frame/CloseButton");
      Advance(2s);
    }
  }

  // The game is closed for the night and opened the morning after, at nine: the events of the
  // day before are over, and their rewards are still there to claim.
  void NextMorning() {
    const DateTime morning = Clock::UtcNow().Date().AddDays(1).AddHours(9);
    Close();
    Launch();
    Time().Set(morning);
    RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); });
    Advance(kSettle);
    Day("morning");
    AnswerWhatComes("morning");
  }

  // The step, with the events' badges that the menu shows.
  void Day(std::string step) {
    std::string badges = "badges";
    for (const char* badge : kBadges) {
      if (Sees(std::string("//") + badge)) badges += std::string(" ") + badge;
    }
    Note(std::move(step), badges);
  }

  bool _boughtTheOffer = false;
};

TEST(FirstWeekTest, ANewPlayerWalksTheRoadAndTheSameSeedWalksItAgain) {
  const std::vector<std::string> road = FirstWeek(7).Walk();
  EXPECT_THAT(road.back(), testing::StartsWith("CollectionLeaderboardBadge:"));
  EXPECT_THAT(road.back(), testing::HasSubstr("(es)"));
  EXPECT_EQ(FirstWeek(7).Walk(), road);
}

}  // namespace
}  // namespace tessary
