/*
 * Tests of three separate things: the scheduler that lets features show popups in turn, the bridge
 * between the lobby and the game scene, and the routing of asset types to handlers. The popup
 * tests open real screens, close each popup that comes and read the order from the signs the
 * features leave. The bridge test runs two small scenes written as text and reads the outcome from
 * the bridge's model.
 */
#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/bridge/core_meta_bridge_service.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/popups/popup_scheduler_system.h"
#include "framework/quenby/support/screens_test.h"

namespace tessary::quenby {
namespace {

class PopupSchedulerTest : public ScreensTest {
 protected:
  // Always has a popup, and signs when that is closed.
  struct Feature final : IPopupScheduler, Owner {
    // Registers itself when made, so the scope must have been started, and features register in
    // the order they are declared.
    Feature(PopupSchedulerTest& test, char sign, int rank, std::string screen = "Home")
        : Test(test), Sign(sign), Rank(rank), ScreenName(std::move(screen)) {
      test.scope->Resolve<IPopupSchedulerSystem>().Register(*this);
    }
    int Priority() const override { return Rank; }
    std::optional<ScheduledPopupData> GetPopupData() override {
      return {{Test.Offer(), Test.assets.Load<ScreenIdentity>("test/" + ScreenName)}};
    }
    void OnPopupClosed() override { Test.closed += Sign; }

    PopupSchedulerTest& Test;
    char Sign;
    int Rank;
    std::string ScreenName;
  };

  PopupSchedulerTest() {
    // Config and system are registered before Start, since the features resolve the scheduler from
    // the scope afterwards.
    config.CooldownMinutes = 1;
    builder.RegisterInstance(config);
    builder.Register<PopupSchedulerSystem>().As<IPopupSchedulerSystem>();
    Start();
  }
  // False means that no popup came within two seconds.
  bool PopupComes(const std::string& screen) {
    return RunUntil([&] { return Navigation().HasOpenLayers(*Id(screen)); }, 2s);
  }

  PopupSchedulerGlobalConfig config;
  std::string closed;
};

TEST_F(PopupSchedulerTest, FeaturesTakeTurnsByPriorityUntilTheCooldown) {
  const Feature a(*this, 'A', 5), b(*this, 'B', 1), c(*this, 'C', 5), shop(*this, 'S', 9, "Shop");
  ShowScreens();
  while (closed.size() < 9 && PopupComes("Home")) Await(Navigation().RemoveScreenLayer());
  // A and C tie at 5 and come in the order they were made, then B with 1, then A again before the
  // cooldown. S has the highest priority but belongs to the other screen. The limit of 9 keeps the
  // loop from running on.
  EXPECT_EQ(closed, "ACBA");

  Await(Navigation().SwitchScreen(Id("Shop")));
  // The cooldown holds across screens: S has not been shown yet and still has to wait.
  EXPECT_FALSE(PopupComes("Shop"));
  loop.Advance(1min, 1s);
  Await(Navigation().SwitchScreen(Id("Home")));
  EXPECT_TRUE(PopupComes("Home"));
}

using BridgeTest = QuenbyTest;

TEST_F(BridgeTest, TheModelCarriesTheEndOfAGameAcrossScenes) {
  CoreMetaContract contract;
  contract.MainCoreScene = "Game";
  contract.MainMetaScene = "Lobby";
  contract.MaxLevel = 2;
  builder.RegisterInstance(contract);
  builder.Register<CoreMetaBridgeSystem>();
  Start();
  // The event has to exist as an asset, because the executor in the game scene refers to it by
  // name.
  assets.AddText("GiveUp", "<UIEvent/>");
  assets.AddText("scenes/Lobby", "<Scene/>");
  assets.AddText("scenes/Game", R"(<Scene>
    <ActionExecutor Name="Quit" Event="GiveUp"><QuitCoreAction/></ActionExecutor></Scene>)");
  auto& bridge = DefaultService<CoreMetaBridgeService>();

  bridge.GoToCore();
  // Scene changes need the loop to run before their effect can be seen.
  loop.Advance(0.1s);
  assets.Load<UIEvent>("GiveUp")->Raise();
  loop.Advance(0.1s);
  EXPECT_EQ(world.ActiveScene().Name(), "Lobby");
  EXPECT_EQ(bridge.BridgeModel().GameEndState(), GameEndState::Quit);

  bridge.DecreaseCoreLevel();
  bridge.IncreaseCoreLevel();
  bridge.IncreaseCoreLevel();
  EXPECT_EQ(bridge.BridgeModel().Level(), 2);
  // The contract is local to this test while the scope belongs to the fixture, so the scope is
  // ended here, before the contract goes.
  scope.reset();
}

TEST(AssetSystemTest, TheFirstHandlerOfATypeKeepsIt) {
  struct Handler final : IAssetHandler, Owner {
    std::vector<std::string> HandledAssetTypes() const override { return Types; }
    AssetDataPtr GetAsset(const std::string& type, const std::string&) override {
      // Notes each type it is asked for, so the strings below show which handler got which
      // request.
      Asked += type;
      return nullptr;
    }
    std::vector<std::string> Types;
    std::string Asked;
  } first, second;
  first.Types = {"offer"};
  second.Types = {"offer", "skin"};
  AssetSystem system;
  system.RegisterAssetHandler(first);
  system.RegisterAssetHandler(second);

  // Both claim "offer" and the first registered keeps it, while the second still gets "skin".
  // Nobody claims "other", so neither string contains it.
  for (const char* type : {"offer", "skin", "other"}) system.GetAsset(type, "1");
  EXPECT_EQ(first.Asked, "offer");
  EXPECT_EQ(second.Asked, "skin");
}

}  // namespace
}  // namespace tessary::quenby
