// The debug console in the whole game: only for the players whom the server lists.
#include "app/ui/debug_console/debug_console.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/user/i_user_methods.h"
#include "features/live_events/happenings/happenings_model.h"
#include "framework/quenby/localisation/localisation_system.h"
#include "framework/quenby/time/time_system.h"
#include "main/support/game_flow_test.h"
#include "main/support/game_test.h"
#include "main/support/puzzle_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/engine/scene/world.h"
#include "platform/services/adverts/desktop_ad_network.h"
#include "puzzle/model/contract/core_output.h"
#include "tools/debug/debugger_adapters.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::IsEmpty;

class DebugConsoleTest : public GameTest {
 protected:
  // Has to come before Start, so that the server's settings already list the player when the game
  // launches. The test of the unlisted player leaves it out.
  void ListFirstPlayers() { PatchSetting("ExtendedPermissionsConfig", R"({"EveryPlayer": true})"); }
  void Start() {
    LaunchAndStartUp();
    // The options come within the adapters' patience of the console's start.
    Advance(DebugConsole::kPatience);
  }

  DebugConsole& Console() { return Service<DebugConsole>(); }
  int Held(std::string_view id) { return Service<ICurrencyModelProvider>().Get(id)->GetAmount(); }
};

// Checks each option by its effect on the game's own services, not by what the console displays.
TEST_F(DebugConsoleTest, AListedPlayerGrantsAndSpendsCoinsAndMovesTheClock) {
  ListFirstPlayers();
  Start();
  ASSERT_TRUE(Console().IsInitialized());
  EXPECT_THAT(Console().Listing(), Contains("Currency/Add Coins"));

  const int coins = Held("Coin");
  // Enter only fills the field; the button then applies whatever stands in it. A negative amount
  // takes the same path and spends, so 50 followed by -50 leaves the balance where it began.
  Console().Enter("Currency", "Coins", "50");
  Console().Press("Currency", "Add Coins");
  Advance(1s);
  EXPECT_EQ(Held("Coin"), coins + 50);
  Console().Enter("Currency", "Coins", "-50");
  Console().Press("Currency", "Add Coins");
  Advance(1s);
  EXPECT_EQ(Held("Coin"), coins);

  const DateTime before = TimeUtility::GetCurrentServerTime();
  // These fields act as soon as they are entered, without a button, and add up: one day less two
  // hours is 24 - 2 = 22 hours. The tolerance of 0.01 hours, 36 seconds, allows for time passing
  // between the two readings.
  Console().Enter("TimeOffset", "Days", "1");
  Console().Enter("TimeOffset", "Hours", "-2");
  const double hours = (TimeUtility::GetCurrentServerTime() - before).TotalHours();
  EXPECT_NEAR(hours, 22, 0.01);
  // Zeros put the clock back before the rest of the test runs.
  Console().Enter("TimeOffset", "Days", "0");
  Console().Enter("TimeOffset", "Hours", "0");

  PressKey(Key::F1);
  Advance(0.5s);
  EXPECT_TRUE(Console().IsOpen());
}

TEST_F(DebugConsoleTest, TheFrameworksPagesMoveItsClockAndSwitchTheLanguage) {
  ListFirstPlayers();
  Start();
  auto& time = Service<quenby::ITimeSystem>();
  // Days and Hours are the parts of the offset, not its totals: 30 hours read as 1 day and 6
  // hours.
  Console().Enter("[Quenby] Time Offset", "Hours", "30");
  EXPECT_EQ(time.TimeOffset().Days(), 1);
  EXPECT_EQ(time.TimeOffset().Hours(), 6);
  // Entering one field keeps the others, so the offset is now 30 hours and 5 minutes.
  Console().Enter("[Quenby] Time Offset", "Minutes", "5");
  EXPECT_EQ(time.TimeOffset(), TimeSpan::FromHours(30) + TimeSpan::FromMinutes(5));

  EXPECT_THAT(Console().Listing(), Contains("[Quenby] Player/Logout and quit"));
  EXPECT_THAT(Console().Listing(), Contains("Current User/Email"));
  // Typing an id does not by itself switch the player. The check relies on the test's own account
  // having an id other than 7.
  Console().Enter("[Quenby] Player", "UserID", "7");
  EXPECT_NE(Service<vantor::IUserMethods>().GetUserId(), 7);

  auto& languages = Service<quenby::ILocalisationSystem>();
  Console().Enter("[Quenby] Localisation", "CurrentLanguage", "es");
  EXPECT_EQ(languages.CurrentLanguage(), "es");
}

// Start waits as long here as it does for a listed player, so an empty listing means that no
// options came, not that the check was too early.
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

namespace tessary::puzzle {
namespace {

class CoreDebugOptionsTest : public PuzzleTest {};

// Covers the options' whole life: they appear with an open game, act on it, and are gone after a
// relaunch that opens no game.
TEST_F(CoreDebugOptionsTest, WinningFromTheConsoleEndsTheGameAHundredToNilAndTheOptionsGoWithIt) {
  PatchSetting("ExtendedPermissionsConfig", R"({"EveryPlayer": true})");
  OpenGame(ReadFileText(InstallPaths::Assets() / "Boards/board_0.json"));
  Owner listener;
  std::vector<GameResultData> results;
  Service<CoreOutput>().OnCoreGameCompleted.Subscribe(listener,
                                                      [&](const auto& r) { results.push_back(r); });
  auto& console = Service<DebugConsole>();
  // The options are added some time after the game opens, hence the polling. Comparing with
  // exactly one also catches an option registered twice.
  ASSERT_TRUE(RunUntil(
      [&] { return std::ranges::count(console.Listing(), "Core/Win current level") == 1; }));
  EXPECT_EQ(std::ranges::count(console.Listing(), "Core/Level data"), 1);

  console.Press("Core", "Win current level");
  Advance(1s);
  // One press must report one completion; the assertion also guards the indexing below.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Score, 100);
  EXPECT_EQ(results[0].OpponentScore, 0);
  EXPECT_EQ(results[0].GameFinishReason, GameFinishReason::Cheat);

  Close();
  LaunchAndStartUp();
  // Waits out the time in which options may still arrive, so that the zero below is final.
  Advance(DebugConsole::kPatience);
  EXPECT_EQ(std::ranges::count(Service<DebugConsole>().Listing(), "Core/Win current level"), 0);
}

}  // namespace
}  // namespace tessary::puzzle

namespace tessary {
namespace {

class MenuDebugOptionsTest : public GameFlowTest {};

// The advert network's debugger lists its ad units with their state and last error.
TEST_F(DebugConsoleTest, TheAdvertNetworksDebuggerListsItsUnits) {
  ListFirstPlayers();
  Start();
  // The cast to a reference throws if another network is in use, which fails the test at once.
  auto& network = dynamic_cast<DesktopAdNetwork&>(Service<IAdMediationSdk>());
  // Armed before the load, so that this very unit fails and the debugger has an error to list.
  network.FailNextLoads = 1;
  network.Load(SdkAdKind::Rewarded, "debugger-test-unit");
  Advance(1s);
  Console().Press("Ads", std::string(AdDebuggerInitializationAdapter::kMediatorDebuggerLabel));
  Advance(0.5s);
  Snapshot("mediation_debugger");
  EXPECT_TRUE(SeesText("Advert network debugger"));
  EXPECT_TRUE(SeesText("Desktop test network: started"));
  EXPECT_TRUE(SeesText("debugger-test-unit"));
  EXPECT_TRUE(SeesText("NoFill: No test advert is available"));
  const auto units = network.Units();
  // Looks the unit up by its identifier, as the network may hold other units too; the assertion
  // below must pass before the iterator is read.
  const auto unit = std::ranges::find(units, std::string("debugger-test-unit"),
                                      &SdkAdUnitState::AdUnitIdentifier);
  ASSERT_NE(unit, units.end());
  EXPECT_EQ(unit->State, SdkAdUnitState::Load::NotLoaded);
  Tap("//MediationDebugger//Close");
  Advance(0.5s);
  EXPECT_FALSE(SeesText("Advert network debugger"));
}

// The games' menu offers a challenge and the removal of every game.
TEST_F(MenuDebugOptionsTest, TheGamesMenuAddsAChallengeAndRemovesEveryGame) {
  // The permission and the profile are both set before the game opens.
  PatchSetting("ExtendedPermissionsConfig", R"({"EveryPlayer": true})");
  flags.Profile = "async";
  OpenAsVeteran(4);
  auto& console = Service<DebugConsole>();
  ASSERT_TRUE(RunUntil(
      [&] { return std::ranges::count(console.Listing(), "Async Games/Add a challenge") == 1; }));
  auto& games = Service<AsyncGamesModel>();
  // Counted first, because the profile may already bring invitations; the challenge is measured as
  // one more than that.
  const int invites = games.GetInviteGamesCount();
  console.Press("Async Games", "Add a challenge");
  Advance(1s);
  EXPECT_EQ(games.GetInviteGamesCount(), invites + 1);
  // The ids are copied out before the removal, so that games found afterwards can be told apart
  // from the old ones.
  std::vector<int> before;
  for (const AsyncGamePtr& game : games.GetAllGames()) before.push_back(game->Id);
  console.Press("Async Games", "Remove all games");
  Advance(1s);
  // The trainer's game may come back, under a new id.
  for (const AsyncGamePtr& game : games.GetAllGames())
    EXPECT_THAT(before, testing::Not(Contains(game->Id)));
  EXPECT_EQ(games.GetInviteGamesCount(), 0);
}

// Both main menus share the progression's and the player data's options.
class MainMenuDebugOptionsTest : public GameFlowTest,
                                 public testing::WithParamInterface<std::string> {};

// Runs once for each profile, with the few differences between the menus derived from the
// parameter.
TEST_P(MainMenuDebugOptionsTest, AResetEmptiesTheEventsGivesTheStarterCurrenciesAndQuits) {
  PatchSetting("ExtendedPermissionsConfig", R"({"EveryPlayer": true})");
  flags.Profile = GetParam();
  OpenAsVeteran(4);
  auto& console = Service<DebugConsole>();
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::count(console.Listing(), "User Data/Reset UserData and Quit") == 1;
  }));
  // No puzzle is open in the menu, so its options must be absent.
  EXPECT_EQ(std::ranges::count(console.Listing(), "Core/Win current level"), 0);
  // Only the menu of the async profile offers this option.
  EXPECT_EQ(std::ranges::count(console.Listing(), "Core Progression/Set Random Level Index"),
            GetParam() == "async" ? 1 : 0);
  // Negative input is clamped: -5 becomes 0 won levels.
  console.Enter("Core Progression", "Set Won Levels", "-5");
  EXPECT_EQ(Service<CoreMetaProgressionUserStateModel>().WonLevels(), 0);
  auto& happenings = Service<HappeningsModel>();
  // Without scheduled events at this point, the emptiness checked after the reset would prove
  // nothing.
  ASSERT_FALSE(happenings.ScheduledHappeningsTable().empty());

  // The table is read straight after the press, with no time advanced, so the events must be
  // cleared within the press itself.
  console.Press("User Data", "Reset UserData and Quit");
  // The live events go first of all.
  EXPECT_TRUE(happenings.ScheduledHappeningsTable().empty());
  // The quit comes about a second after the press: not yet at 0.9 seconds, but by 0.9 + 0.2 = 1.1.
  // The starter balances must be in place before it.
  Advance(0.9s);
  EXPECT_FALSE(World::Current().IsQuitRequested());
  EXPECT_EQ(Balance("Gem"), 1000);
  EXPECT_EQ(Balance("Coin"), 0);
  EXPECT_EQ(Balance("FreeTicket"), 5);
  Advance(0.2s);
  EXPECT_TRUE(World::Current().IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(BothMenus, MainMenuDebugOptionsTest,
                         testing::Values(std::string(), std::string("async")),
                         [](const auto& info) {
                           // GoogleTest needs a name that is not empty and has no special
                           // characters, so the profile is mapped to a word instead of being used
                           // directly.
                           return info.param.empty() ? "Renovation" : "Games";
                         });

}  // namespace
}  // namespace tessary
