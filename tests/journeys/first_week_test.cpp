// A new player's first week, as the game ships, by finger: consent and terms, the first games
// until the menu opens, a paid game with a booster, a purchase, a renovation task, a change of
// language and a restart. The same seed must give the same road, step by step.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "main/support/road_test.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary {
namespace {

constexpr Seconds kSettle = 3s;

class FirstWeek final : public RoadTest {
 public:
  explicit FirstWeek(int seed) : RoadTest(seed) {}

  // The road, and a line for each step of it: where the player is and what they hold.
  std::vector<std::string> Walk() {
    Launch();
    AcceptFirstStart();
    Note("first start");

    PlayUntilTheMenuOpens("first_week");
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

    Tap("SettingsButton");
    Tap("Language");
    Advance(1s);
    Tap(Find("Spanish").Area.Center());
    Tap("SaveButton");
    Advance(kSettle);
    Note("language");

    Close();
    Launch();
    RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); });
    Advance(kSettle);
    Note("restart");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    return Notes();
  }

 private:
  void TestBody() override {}
};

TEST(FirstWeekTest, ANewPlayerWalksTheRoadAndTheSameSeedWalksItAgain) {
  const std::vector<std::string> road = FirstWeek(7).Walk();
  EXPECT_EQ(road.back().substr(0, 8), "restart:");
  EXPECT_THAT(road.back(), testing::HasSubstr("(es)"));
  EXPECT_EQ(FirstWeek(7).Walk(), road);
}

}  // namespace
}  // namespace tessary
