#include <cmath>
#include <limits>

#include "app/shell/startup/force_upgrade.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"
#include "features/telemetry/attribution/ads_initialization_adapter.h"
#include "main/application_scope.h"
#include "main/support/game_flow_test.h"
#include "main/support/game_test.h"
#include "platform/services/reporting/desktop_attribution_service.h"

namespace tessary {
namespace {

using server::Fault;
using server::FaultScript;
using StartupTest = GameTest;

TEST(ApplicationScopeTest, AFastDisplayRaisesTheFrameRateAndASlowOneDoesNotLowerIt) {
  for (const auto& [display, target] :
       {std::pair{30.f, 60}, {50.f, 60}, {60.f, 60}, {90.f, 90}, {119.88f, 120}, {120.f, 120}}) {
    EXPECT_EQ(TargetFrameRateFor(display), target) << display;
  }
}

TEST_F(StartupTest, AFreshInstallGetsAnAccountWithoutAnError) {
  LaunchAndStartUp();
  EXPECT_TRUE(Service<vantor::IVantor>().IsLoggedIn());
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
  const auto username = [this] {
    return Service<vantor::IUserMethods>().CorePlayerData().GetOrCreateNew().UsernameForTag;
  };
  ASSERT_TRUE(RunUntil([&] { return username() == "BlueFox"; })) << username();

  PatchSetting("UsernameConfig", R"({"FirstNames": ["Red"]})");
  LaunchAndStartUp();
  Advance(5s);
  EXPECT_EQ(username(), "BlueFox");
}

TEST_F(StartupTest, AFirstStartWaitsForTheServerButALaterOneDoesNot) {
  beforeStart = [](Game& game) {
    game.Server()->Script({"", Fault::DropRequest, FaultScript::kAlways});
  };
  EXPECT_THROW(LaunchAndStartUp(), std::runtime_error);
  EXPECT_TRUE(log.Contains("waiting for the server"));
  Server().ClearFaults();
  ASSERT_TRUE(StartUp(5min));

  LaunchAndStartUp();
  EXPECT_FALSE(Service<vantor::IVantor>().IsLoggedIn());
}

using StartupFlowTest = GameFlowTest;

TEST_F(StartupFlowTest, ALaterStartWithoutTheServerOpensTheMenu) {
  OpenAsVeteran(5);
  beforeStart = [](Game& game) {
    game.Server()->Script({"", Fault::DropRequest, FaultScript::kAlways});
  };
  LaunchAndStartUp();
  WaitForMenu();
  EXPECT_FALSE(Service<vantor::IVantor>().IsLoggedIn());
}

TEST_F(StartupFlowTest, EveryLaunchIsAttributedAndTheFirstHasItsOwnEvent) {
  const auto tokens = [this] {
    std::vector<std::string> found;
    for (const Json& entry : Service<DesktopAttributionService>().Events().Entries()) {
      if (const Json* token = entry.as_object().if_contains("token"))
        found.emplace_back(token->as_string());
    }
    return found;
  };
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
  EXPECT_TRUE(RunUntil([&] { return attributed("rewarded") && attributed("interstitial"); }));
  EXPECT_TRUE(log.Contains("<color=cyan>Interstitial placement default: Revenue "));
}

TEST_F(StartupTest, ARefusedRegistrationIsTriedAgain) {
  beforeStart = [](Game& game) { game.Server()->Script({"user/autoRegister"}); };
  LaunchAndStartUp();
  EXPECT_EQ(Server().RequestCount("user/autoRegister"), 2);
}

TEST_F(StartupTest, NothingGetsPastADemandToUpgrade) {
  LaunchAndStartUp();
  beforeStart = [](Game& game) { game.Server()->DemandUpgrade(); };
  Launch();
  WaitFor("ForceUpdateView");
  Snapshot("force_update");
  Tap("OpenStore");
  Snapshot("external_link");
  Tap("BackToGame");
  Advance(10s);
  for (const FoundObject& object : Tappable())
    EXPECT_THAT(object.Path, testing::HasSubstr("ForceUpdateView"));

  // Whatever took the prompt down, the next demand puts the same one up again.
  const auto views = World::Current().FindComponents<ForceUpdateView>();
  ASSERT_EQ(views.size(), 1u);
  views.front()->Object().SetActive(false);
  ASSERT_FALSE(Sees("ForceUpdateView"));
  Service<orbell::IQueueExecutor>().ForceUpgradeReceivedEvent.Raise();
  Advance(1s);
  EXPECT_TRUE(Sees("ForceUpdateView/Sheet/OpenStore"));
  EXPECT_EQ(World::Current().FindComponents<ForceUpdateView>(Include::Inactive).size(), 1u);
}

TEST_F(StartupTest, ARunThatCannotBeginSaysWhy) {
  Launch();
  EXPECT_THAT([&] { Game second(flags); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  flags.DataDir /= "lock/below-a-file";
  EXPECT_THAT([&] { Launch(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace tessary
