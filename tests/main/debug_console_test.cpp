// The debug console in the whole game: only for the players whom the server lists.
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/time/time_utility.h"
#include "app/ui/debug_console/debug_console.h"
#include "backend/services/user/i_user_methods.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::IsEmpty;

class DebugConsoleTest : public GameTest {
 protected:
  void ListFirstPlayers() {
    PatchSetting("ExtendedPermissionsConfig",
                 R"({"Users": [{"Owner": "tester", "Id": 1}, {"Owner": "tester", "Id": 2}]})");
  }
  void Start() {
    LaunchAndStartUp();
    // The options come within the adapters' patience of the console's start.
    Advance(DebugConsole::kPatience);
  }

  DebugConsole& Console() { return Service<DebugConsole>(); }
  int Held(std::string_view id) { return Service<ICurrencyModelProvider>().Get(id)->GetAmount(); }
};

TEST_F(DebugConsoleTest, AListedPlayerGrantsAndSpendsCoinsAndMovesTheClock) {
  ListFirstPlayers();
  Start();
  ASSERT_TRUE(Console().IsInitialized());
  ASSERT_LE(Service<vantor::IUserMethods>().GetUserId(), 2);
  EXPECT_THAT(Console().Listing(), Contains("Currency/Add Coins"));

  const int coins = Held("Coin");
  Console().Enter("Currency", "Coins", "50");
  Console().Press("Currency", "Add Coins");
  Advance(1s);
  EXPECT_EQ(Held("Coin"), coins + 50);
  Console().Enter("Currency", "Coins", "-50");
  Console().Press("Currency", "Add Coins");
  Advance(1s);
  EXPECT_EQ(Held("Coin"), coins);

  const DateTime before = TimeUtility::GetCurrentServerTime();
  Console().Enter("TimeOffset", "Days", "1");
  Console().Enter("TimeOffset", "Hours", "-2");
  const double hours = (TimeUtility::GetCurrentServerTime() - before).TotalHours();
  EXPECT_NEAR(hours, 22, 0.01);
  Console().Enter("TimeOffset", "Days", "0");
  Console().Enter("TimeOffset", "Hours", "0");

  PressKey(Key::F1);
  Advance(0.5s);
  EXPECT_TRUE(Console().IsOpen());
}

TEST_F(DebugConsoleTest, AnUnlistedPlayerHasNoConsoleAndNoKeyOpensIt) {
  Start();
  EXPECT_FALSE(Console().IsInitialized());
  EXPECT_THAT(Console().Listing(), IsEmpty());
  PressKey(Key::F1);
  Advance(0.5s);
  EXPECT_FALSE(Console().IsOpen());
  EXPECT_FALSE(Sees("DebugConsole"));
}

}  // namespace
}  // namespace tessary
