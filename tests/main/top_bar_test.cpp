/*
 * Runs the whole game and checks which currency counters the top bar shows, and when a tap on one
 * opens the shop. Showing() reads the outcome from the scene after a second of game time, so a
 * counter that has moved off screen adds nothing to the text. The shop test disposes the game's
 * own controller and puts another in its place, built on the same model and config but with a shop
 * that counts its openings.
 */
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

class TopBarTest : public GameTest {
 protected:
  TopBarTest() {
    PatchSetting("MetaConfig", R"({"MetaUnlockLevel": 2})");
    LaunchAndStartUp();
    Advance(5s);
    if (Sees("LoadingScreen")) Service<ILoadingScreenController>().HideLoadingScreen();
  }

  // The pictures of the counters that have come to rest on screen.
  std::string Showing() {
    Advance(1s);
    std::string pictures;
    for (const char* path : {"Counter1/Icon", "Counter2/Icon"}) {
      const SceneObject& icon = *Find(path).Object;
      if (!ScreenRectOf(icon).Overlaps(Screen::Bounds())) continue;
      pictures += "[" + icon.RequireComponent<Image>().GetSprite().Name() + "]";
    }
    return pictures;
  }
};

TEST_F(TopBarTest, TheLastRequestWinsAndCoinsWaitForTheMap) {
  auto& bar = Service<TopBarController>();
  bar.SetupTopBar("Gem", "Coin", true);
  bar.SetVisible(true);
  EXPECT_EQ(Showing(), "[art/gem]");

  // MetaUnlockLevel is patched to 2, so two won levels reach it, and the same request now brings
  // the coin counter as well.
  Service<CoreMetaProgressionUserStateModel>().SetWonLevels(2);
  bar.SetupTopBar("Gem", "Coin", true);
  bar.SetVisible(false);
  EXPECT_EQ(Showing(), "");
  bar.SetVisible(true);
  EXPECT_EQ(Showing(), "[art/gem][art/coin]");
  Snapshot("top_bar");

  // The second request comes 0.1 seconds after the first, before Showing() would take the counters
  // as settled, and nothing of Hint may remain.
  bar.SetupTopBar("Hint", "", false);
  Advance(0.1s);
  bar.SetupTopBar("Gem", "FreeTicket", false);
  EXPECT_EQ(Showing(), "[art/gem][art/free_ticket]");
  bar.RevertToDefaultSetup();
  EXPECT_EQ(Showing(), "[art/gem][art/coin]");
}

class CountingShop final : public IShopPopup {
 public:
  Task<> Open() override {
    ++Openings;
    // The task stays pending until CloseIfActive() resolves it, which is how the shop counts as
    // open. A new promise for each opening lets it open again.
    return _closed = Promise<>();
  }
  void CloseIfActive() override { _closed.Resolve(); }

  int Openings = 0;

 private:
  Promise<> _closed;
};

TEST_F(TopBarTest, OnlyAShopCurrencyOpensTheShopAndOnlyOnce) {
  Service<TopBarController>().Dispose();
  CountingShop shop;
  const auto bar =
      MakeOwned<TopBarController>(Service<TopBarModel>(), Service<TopBarConfig>(), &shop);
  bar->SetupTopBar("Gem", "Hint", false);
  Advance(1s);
  const auto tap = [this](const char* counter) { Tap(Find(counter).Area.Center()); };
  tap("Counter2");
  EXPECT_EQ(shop.Openings, 0);
  tap("Counter1");
  // This tap falls while the first opening is still pending, so it must not add to the count.
  tap("Counter1");
  EXPECT_EQ(shop.Openings, 1);
  bar->CloseShopIfActive();
  tap("Counter1");
  EXPECT_EQ(shop.Openings, 2);
}

}  // namespace
}  // namespace tessary
