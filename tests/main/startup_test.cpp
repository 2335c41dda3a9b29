/*
 * Starts the game in good and bad conditions and checks what a player or the backend would notice:
 * account, name, menu, attribution events and the upgrade prompt. Most tests patch a setting or
 * set the beforeStart hook, then launch, because both must be in place before the start-up runs.
 * Several launch twice in one test, to compare a first start with a later one on the same saved
 * data. Two plain tests need no game and check number conversions on their own.
 */
#include <cmath>
#include <limits>

#include "app/shell/accounts/extended_user_methods.h"
#include "app/shell/startup/force_upgrade.h"
#include "app/shell/startup/startup_adapters.h"
#include "backend/services/chat/chat_methods.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/inventory/inventory_methods.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/statistics/statistic_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "backend/services/user_state/user_state_methods.h"
#include "features/telemetry/attribution/ads_initialization_adapter.h"
#include "main/application_scope.h"
#include "main/support/game_flow_test.h"
#include "main/support/game_test.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/services/reporting/desktop_attribution_service.h"
#include "tracking/core/tracking_settings_methods.h"

namespace tessary {
namespace {

using server::Fault;
using server::FaultScript;
using StartupTest = GameTest;

// The target is the display's rate rounded to a whole number, but at least 60: 119.88 gives 120,
// while 30 and 50 both give 60.
TEST(ApplicationScopeTest, AFastDisplayRaisesTheFrameRateAndASlowOneDoesNotLowerIt) {
  for (const auto& [display, target] :
       {std::pair{30.f, 60}, {50.f, 60}, {60.f, 60}, {90.f, 90}, {119.88f, 120}, {120.f, 120}}) {
    EXPECT_EQ(TargetFrameRateFor(display), target) << display;
  }
}

TEST_F(StartupTest, AFreshInstallGetsAnAccountWithoutAnError) {
  LaunchAndStartUp();
  EXPECT_TRUE(Service<vantor::IVantor>().IsLoggedIn());
  // The game is closed before the log is read, so errors made while shutting down count too.
  Close();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A player without a chosen name is named once from the setting's words, joined together; a later
// start keeps that name.
TEST_F(StartupTest, AnAutomaticNameIsReplacedByAFriendlierOne) {
  PatchSetting(
      "UsernameConfig",
      R"({"ShouldOverrideAutoName": true, "FirstNames": ["Blue"], "SecondNames": ["Fox"]})");
  LaunchAndStartUp();
  // Fetches the service on each call, so the same lambda also works after the second launch, when
  // the earlier game's services are gone.
  const auto username = [this] {
    return Service<vantor::IUserMethods>().CorePlayerData().GetOrCreateNew().UsernameForTag;
  };
  ASSERT_TRUE(RunUntil([&] { return username() == "BlueFox"; })) << username();

  // With another word to choose from, a second naming would show as a changed name. The five
  // seconds give it time to happen.
  PatchSetting("UsernameConfig", R"({"FirstNames": ["Red"]})");
  LaunchAndStartUp();
  Advance(5s);
  EXPECT_EQ(username(), "BlueFox");
}

TEST_F(StartupTest, AFirstStartWaitsForTheServerButALaterOneDoesNot) {
  beforeStart = [](Game& game) {
    game.Server()->Script({"", Fault::DropRequest, FaultScript::kAlways});
  };
  // A first start has no saved data to go on with, so it cannot finish while requests are dropped,
  // and the wait ends in an exception.
  EXPECT_THROW(LaunchAndStartUp(), std::runtime_error);
  EXPECT_TRUE(log.Contains("waiting for the server"));
  Server().ClearFaults();
  // Carries on with the same run instead of launching again: once the faults are cleared, the
  // waiting start-up has to get through by itself.
  ASSERT_TRUE(StartUp(5min));

  // The hook is still set, so this launch loses its requests again. It completes all the same,
  // without being logged in.
  LaunchAndStartUp();
  EXPECT_FALSE(Service<vantor::IVantor>().IsLoggedIn());
}

using StartupFlowTest = GameFlowTest;

TEST_F(StartupFlowTest, ALaterStartWithoutTheServerOpensTheMenu) {
  // Comes before the hook is set, so that the first run reaches the server and leaves a player's
  // data for the second.
  OpenAsVeteran(5);
  beforeStart = [](Game& game) {
    game.Server()->Script({"", Fault::DropRequest, FaultScript::kAlways});
  };
  LaunchAndStartUp();
  WaitForMenu();
  EXPECT_FALSE(Service<vantor::IVantor>().IsLoggedIn());
}

TEST_F(StartupFlowTest, EveryLaunchIsAttributedAndTheFirstHasItsOwnEvent) {
  // Lists the tokens in the order they were recorded and passes over entries that have none.
  const auto tokens = [this] {
    std::vector<std::string> found;
    for (const Json& entry : Service<DesktopAttributionService>().Events().Entries()) {
      if (const Json* token = entry.as_object().if_contains("token"))
        found.emplace_back(token->as_string());
    }
    return found;
  };
  // The first event asks for a precise value of 1 and so matches the first launch only; the second
  // has no such condition and matches each launch. The record is kept across launches, which is
  // why the second check expects three tokens.
  PatchSetting("UserAcquisitionConfig", R"({"Events": [
    {"Trigger": 0, "PreciseValue": 1, "Tokens": {"AdjustAndroid": "first"}},
    {"Trigger": 0, "Tokens": {"AdjustAndroid": "any"}}]})");
  Open();
  WaitForPuzzle();
  EXPECT_THAT(tokens(), testing::ElementsAre("first", "any"));
  Open();
  WaitForPuzzle();
  EXPECT_THAT(tokens(), testing::ElementsAre("first", "any", "any"));
}

// Revenue is multiplied by a thousand and made whole: 0.0123 becomes 12. A value too large for an
// int stops at the largest one, and a value that is not a number counts as 0.
TEST(AdsInitializationAdapterTest, RevenueIsToldInWholeThousandths) {
  for (const auto& [revenue, value] : {std::pair{0.0123, 12},
                                       {0.0, 0},
                                       {2.5, 2500},
                                       {-0.001, -1},
                                       {1e12, std::numeric_limits<int>::max()},
                                       {std::nan(""), 0}}) {
    EXPECT_EQ(telemetry::AdsInitializationAdapter::RevenueValue(revenue), value) << revenue;
  }
}

TEST_F(StartupTest, EveryLoadedAdvertTellsAttributionWhatItWouldEarn) {
  PatchSetting("UserAcquisitionConfig", R"({"Events": [
    {"Trigger": 5, "Tokens": {"AdjustAndroid": "rewarded"}},
    {"Trigger": 7, "Tokens": {"AdjustAndroid": "interstitial"}}]})");
  LaunchAndStartUp();
  const auto attributed = [this](const std::string& wanted) {
    for (const Json& entry : Service<DesktopAttributionService>().Events().Entries()) {
      const Json* token = entry.as_object().if_contains("token");
      if (token && token->as_string() == wanted) return true;
    }
    return false;
  };
  // No advert is shown or tapped here; loading alone has to send both events. Loading takes time,
  // hence the wait.
  EXPECT_TRUE(RunUntil([&] { return attributed("rewarded") && attributed("interstitial"); }));
  EXPECT_TRUE(log.Contains("<color=cyan>Interstitial placement default: Revenue "));
}

TEST_F(StartupTest, ARefusedRegistrationIsTriedAgain) {
  beforeStart = [](Game& game) { game.Server()->Script({"user/autoRegister"}); };
  LaunchAndStartUp();
  // One request that the script refused and one that succeeded. A count of 1 would mean no second
  // try, a higher one needless repeats.
  EXPECT_EQ(Server().RequestCount("user/autoRegister"), 2);
}

// The root scope holds the backend client's modules in the order of its configuration, each as a
// module and by what it serves, and the settings of the start-up and of the upgrade prompt by their
// interfaces too.
TEST_F(StartupTest, TheRootScopeHoldsEveryBackendModuleAndTheStartUpSettings) {
  LaunchAndStartUp();
  auto& client = Service<vantor::IVantor>();
  auto modules = Service<Container>().ResolveAll<vantor::VantorMethods>();
  // Checked before the modules are reached by index. The clock, fifth in order, is recognised by
  // its type's name and taken out, so that the other twelve can be compared with the client's own
  // pointers.
  ASSERT_EQ(modules.size(), 13u);
  const vantor::VantorMethods& clock = *modules[4];
  EXPECT_THAT(typeid(clock).name(), testing::HasSubstr("ServerClock"));
  modules.erase(modules.begin() + 4);
  EXPECT_THAT(
      modules,
      testing::ElementsAre(
          client.Get<vantor::CommerceMethods>(), client.Get<vantor::CommonMethods>(),
          client.Get<vantor::EventMethods>(), client.Get<ExtendedUserMethods>(),
          client.Get<tracking::TrackingSettingsMethods>(), client.Get<vantor::UserStateMethods>(),
          client.Get<vantor::InventoryMethods>(), client.Get<vantor::HappeningsMethods>(),
          client.Get<vantor::ShareTheLoveMethods>(), client.Get<vantor::StatisticMethods>(),
          client.Get<vantor::FriendMethods>(), client.Get<vantor::ChatMethods>()));
  // Addresses are compared, since an interface must lead to the very object the client uses and
  // not to a second instance.
  EXPECT_EQ(&Service<tracking::IEventSink>(), client.Get<tracking::TrackingSettingsMethods>());
  EXPECT_EQ(&Service<vantor::UserMethods>(), client.Get<ExtendedUserMethods>());

  const IForceUpgradeConfig& upgrade = Service<ForceUpgradeConfig>();
  EXPECT_EQ(&Service<IForceUpgradeConfig>(), &upgrade);
  const IAssetsConfig& assets = Service<AssetsConfig>();
  EXPECT_EQ(&Service<IAssetsConfig>(), &assets);
  EXPECT_EQ(&Service<EventSystem>(), &EventSystem::Current());
}

TEST_F(StartupTest, NothingGetsPastADemandToUpgrade) {
  LaunchAndStartUp();
  // Set after an ordinary start, so the demand meets a player who already has an account. Launch
  // is used without the start-up, which the prompt is meant to hold back.
  beforeStart = [](Game& game) { game.Server()->DemandUpgrade(); };
  Launch();
  WaitFor("ForceUpdateView");
  Snapshot("force_update");
  Tap("OpenStore");
  Snapshot("external_link");
  Tap("BackToGame");
  // Ten seconds in which a start-up running on behind the prompt would bring up something else to
  // tap.
  Advance(10s);
  for (const FoundObject& object : Tappable())
    EXPECT_THAT(object.Path, testing::HasSubstr("ForceUpdateView"));

  // Whatever took the prompt down, the next demand puts the same one up again.
  const auto views = World::Current().FindComponents<ForceUpdateView>();
  ASSERT_EQ(views.size(), 1u);
  // Hides the prompt without destroying it. The next demand has to show this one again, so the
  // count that includes inactive objects must still be 1.
  views.front()->Object().SetActive(false);
  ASSERT_FALSE(Sees("ForceUpdateView"));
  Service<orbell::IQueueExecutor>().ForceUpgradeReceivedEvent.Raise();
  Advance(1s);
  EXPECT_TRUE(Sees("ForceUpdateView/Sheet/OpenStore"));
  EXPECT_EQ(World::Current().FindComponents<ForceUpdateView>(Include::Inactive).size(), 1u);
}

TEST_F(StartupTest, ARunThatCannotBeginSaysWhy) {
  Launch();
  // The first game is still running, and a second one in the same process must be refused with a
  // message that says so.
  EXPECT_THAT([&] { Game second(flags); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  // Points the data folder to a path beneath a file, where no folder can be made, so the launch
  // has to stop with a reason.
  flags.DataDir /= "lock/below-a-file";
  EXPECT_THAT([&] { Launch(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace tessary
