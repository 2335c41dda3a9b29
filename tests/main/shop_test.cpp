// The shop tab, the mini shop, the pack popup and the free gems, in the whole game.
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/shop/currency_pack_shop.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "economy/currencies/currency_api.h"
#include "features/shop/catalogue/shop_controller.h"
#include "features/shop/popups/not_enough_currency_popup.h"
#include "foundation/scopes/scope_initializer.h"
#include "main/support/game_test.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/notifications/desktop_notification_service.h"

namespace tessary::shop {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Drives the shop through the running game by taps and reads results from three places: the
// currency models, the counters on screen and the two events of the shop's controller. The counts
// of successes and failures live in the fixture, so a relaunch within one test does not reset
// them.
class ShopTest : public GameTest {
 protected:
  // Begins with a full launch, so a second call within a test acts as a restart of the game on the
  // same saved state. Settings have to be patched before this call, as the tests do.
  void OpenShopTab() {
    LaunchAndStartUp();
    // A player with a task behind them, for whom the menu's hint is not due.
    Service<MetaProgressionUserStateModel>().SetTaskComplete("lh_tower");
    // The scope's start is not awaited here, so the two seconds that follow give it time to finish
    // before the top bar is set up and the shop's button is pressed.
    Service<IScopeInitializer>().InitializeScope("RenovationMeta").Forget();
    Advance(2s);
    Service<TopBarController>().SetupTopBar("Gem", "Coin", true);
    Press("ShopButton");
    auto& shop = Service<ShopController>();
    // Subscribed anew on each call, because the controller is fetched from the game that has just
    // been launched.
    shop.OnPurchaseSuccess.Subscribe(shop, [this] { ++successes; });
    shop.OnPurchaseFail.Subscribe(shop, [this] { ++failures; });
  }
  void Press(std::string_view button) {
    Tap(button);
    Advance(2s);
  }
  // The list's area is read once and each swipe runs from its centre up to y = 0. One swipe may
  // fall short of the end, hence three, and then two seconds for the list to come to rest.
  void ScrollToEnd() {
    const Rect list = Find("ShopTab//Scroll").Area;
    for (int i = 0; i < 3; ++i) Swipe(list.Center(), {list.Center().x, 0}, 0.2s);
    Advance(2s);
  }
  // The price is for one tile and the pack holds three, so the player pays three times the
  // argument: a price of 1 costs 3 gems.
  void OfferWildTiles(int price) {
    Service<ICurrencyPackShop>()
        .Open({.ProductName = "shop_booster_bundle",
               .ProductIcon = Sprite::Parse("art/wild_tile"),
               .ProductDescription = "shop_booster_bundle_note",
               .ProductPrice = price,
               .ProductAmount = 3,
               .ResourceTypeId = "WildTile",
               .TrackingReason = "purchase_wildtiles"})
        .Forget();
    Advance(1s);
  }
  // Scripts a single fault, not a lasting one: the next purchase request fails and the one after
  // it goes through, which the tests of a second try depend on.
  void RefuseNextPurchase() { Server().Script({"commerce/purchase", server::Fault::Fail}); }

  CurrencyModel& Currency(std::string_view id) {
    return *Service<ICurrencyModelProvider>().Get(id);
  }
  // The amount the model holds, which changes as soon as the purchase is granted. The number on
  // screen may lag behind it while IsLive is false.
  int Held(std::string_view id) { return Currency(id).GetAmount(); }
  bool IsLive(std::string_view id) { return Currency(id).VisualCurrencyUpdateAllowed(); }

  int successes = 0;
  int failures = 0;
};

// Follows one bundle through its flight. The model has all 250 gems while the first flyer is still
// in the air, yet the counter keeps the old number until the gems land.
TEST_F(ShopTest, EachCounterMovesAsItsItemLands) {
  OpenShopTab();
  Snapshot("shop_tab");
  const int gems = Held("Gem");
  Tap("starter_bundle/Buy");
  Tap("TestPurchaseSheet//Buy");
  WaitFor("Flyer");
  EXPECT_EQ(Held("Gem"), gems + 250);
  EXPECT_EQ(TextOf("Counter1"), std::to_string(gems));

  // Stops at the moment the gems' counter is released. Hints from the same bundle are still on
  // their way, so their counter stays held, and the success event has not been raised: it comes
  // after the whole flight.
  ASSERT_TRUE(RunUntil([&] { return IsLive("Gem"); }));
  Snapshot("shop_flight");
  EXPECT_FALSE(IsLive("Hint"));
  EXPECT_EQ(successes, 0);
  Advance(3s);
  EXPECT_TRUE(IsLive("Hint") && IsLive("Coin") && IsLive("WildTile"));
  EXPECT_EQ(TextOf("Counter1"), std::to_string(gems + 250));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Sees("FreeGems"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Both ways to fail are counted by the same event: the sheet cancelled by the player, then a chest
// of coins that costs more gems than they hold. Neither may change an amount or leave a counter
// held.
TEST_F(ShopTest, ACancelledOrUnaffordablePurchaseFailsAndLeavesTheCountersLive) {
  OpenShopTab();
  const int gems = Held("Gem"), coins = Held("Coin");
  Tap("gems_handful/Buy");
  Press("TestPurchaseSheet//Cancel");
  ScrollToEnd();
  Tap("coins_chest/Buy");
  // Half a second instead of the two that Press would wait, as the message is looked for while it
  // is still up.
  Advance(0.5s);
  Snapshot("shop_end");

  EXPECT_TRUE(SeesText("Not enough gems"));
  EXPECT_EQ(std::pair(successes, failures), std::pair(0, 2));
  EXPECT_EQ(std::pair(Held("Gem"), Held("Coin")), std::pair(gems, coins));
  EXPECT_TRUE(IsLive("Gem") && IsLive("Coin"));
}

TEST_F(ShopTest, ARedrawKeepsThePlaceAndLeavingReleasesTheCounters) {
  OpenShopTab();
  const int hints = Held("Hint");
  ScrollToEnd();
  const Vec2 place = Find("hints_pack").Area.Center();
  Press("hints_pack/Buy");
  EXPECT_EQ(Held("Hint"), hints + 5);
  // The purchase redraws the tab, and a list rebuilt from its top would move the tile. One unit of
  // tolerance allows for rounding in the layout.
  EXPECT_NEAR(Find("hints_pack").Area.Center().y, place.y, 1);

  // Tapped without a wait, so the player leaves while the swaps are still being bought or flown.
  // The counter has to be live as soon as the tab is gone, and the purchase still counts as the
  // second success.
  Tap("swaps_pack/Buy");
  Tap("HomeButton");
  WaitUntilGone("ShopTab");
  EXPECT_TRUE(IsLive("Swap"));
  Advance(2s);
  EXPECT_EQ(successes, 2);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A purchase says over its tile what it brought and what it cost, for a while: within the window
// and over no button, for a tile at the window's edge and at every shape of window.
TEST_F(ShopTest, AGemPurchaseSaysWhatItCostAndWhatItBrought) {
  OpenShopTab();
  Terms::Current().SetLanguage("es");
  for (const Vec2 window : {Vec2{540, 1080}, Vec2{1536, 2048}, Vec2{1920, 1080}}) {
    Screen::Resize(window);
    Advance(1s);
    ScrollToEnd();
    const int bought = successes;
    // Read again for each window, after the resize and the scroll, since the column's width and
    // place depend on the window's shape.
    const Rect column = Find("ShopTab//Sections").Area;
    Tap("hints_pack/Buy");
    Advance(0.5s);
    // The cost begins with a true minus sign, not a hyphen, so a search typed with a hyphen would
    // find nothing.
    for (const std::string_view sign : {"Comprado: 5 Pistas", "−30 Gemas"}) {
      const auto found = Find(By::Text, sign);
      ASSERT_EQ(found.size(), 1u) << sign << " at " << window.x;
      const Rect area = found.front().Area;
      EXPECT_TRUE(area.Min.x >= 0 && area.Min.y >= 0 && area.Max.x <= window.x &&
                  area.Max.y <= window.y)
          << sign << " at " << window.x;
      // Where the window is wider than the shop, the sign keeps to the column of the tiles.
      EXPECT_TRUE(area.Min.x >= column.Min.x && area.Max.x <= column.Max.x)
          << sign << " at " << window.x;
      for (const FoundObject& control : Tappable())
        EXPECT_FALSE(area.Overlaps(control.Area)) << sign << " over " << control.Path;
    }
    if (window.x == 540) Snapshot("shop_bought");
    // With the half second above, 4.5 seconds have passed since the tap, by which time both signs
    // must be gone. The next window then starts without an old sign that would make the count two.
    Advance(4s);
    EXPECT_FALSE(SeesText("−30 Gemas") || SeesText("Comprado: 5 Pistas"));
    EXPECT_EQ(successes, bought + 1);
  }
  // Window size and language are set through statics and not through the fixture, so the test puts
  // them back itself.
  Screen::Resize(Screen::kDefaultSize);
  Terms::Current().SetLanguage("en");
}

// Scrolled to its end, the shop's last tiles stand clear of the raised tab and its badge of free
// gems, at every shape of window and in both languages.
TEST_F(ShopTest, AtTheEndNoTileLiesUnderTheTabsBadge) {
  OpenShopTab();
  // The badge shows only while free gems wait to be claimed. Without it there would be nothing for
  // the tiles to overlap.
  ASSERT_TRUE(Sees("ShopButton//GiftWaiting"));
  for (const std::string_view language : {"en", "es"}) {
    Terms::Current().SetLanguage(language);
    for (const Vec2 window : {Vec2{540, 1080}, Vec2{1536, 2048}, Vec2{1920, 1080}}) {
      Screen::Resize(window);
      Advance(1s);
      ScrollToEnd();
      const Rect badge = Find("ShopButton//GiftWaiting").Area;
      const std::vector<FoundObject> tiles = Find(By::Component, "ShopProductView");
      // An empty list would let the loop below pass without checking a single tile.
      ASSERT_FALSE(tiles.empty());
      for (const FoundObject& tile : tiles)
        EXPECT_FALSE(badge.Overlaps(tile.Area))
            << tile.Path << " at " << window.x << " in " << language;
    }
  }
  Screen::Resize(Screen::kDefaultSize);
  Terms::Current().SetLanguage("en");
}

// What a bundle brought is long in Spanish: on a narrow window it takes two lines at a size that
// can be read, within the window and over no button.
TEST_F(ShopTest, ABundlesSignCanBeReadOnANarrowWindow) {
  OpenShopTab();
  Terms::Current().SetLanguage("es");
  Screen::Resize({540, 1080});
  Advance(1s);
  ScrollToEnd();
  Tap("booster_bundle/Buy");
  Advance(0.5s);
  const auto found =
      Find(By::Text, "Comprado: 2 Comodines, 2 Impulsos de racha, 2 Supermultiplicadores");
  ASSERT_EQ(found.size(), 1u);
  const Rect area = found.front().Area;
  EXPECT_TRUE(area.Min.x >= 0 && area.Min.y >= 0 && area.Max.x <= 540 && area.Max.y <= 1080);
  for (const FoundObject& control : Tappable())
    EXPECT_FALSE(area.Overlaps(control.Area)) << "over " << control.Path;
  const Text* label = found.front().Object->GetComponentInChildren<Text>();
  ASSERT_TRUE(label);
  int lines = 0;
  for (const TextCharacter& character : label->Characters()) {
    // Only characters that are drawn count towards the lines and the smallest height.
    if (!character.IsVisible) continue;
    lines = std::max(lines, character.Line + 1);
    EXPECT_GE(character.Bounds.Height(), 36) << "as large as the sign's font, or nearly";
  }
  EXPECT_EQ(lines, 2);
  Snapshot("shop_bundle_bought");
  Screen::Resize(Screen::kDefaultSize);
  Terms::Current().SetLanguage("en");
}

TEST_F(ShopTest, ShortOfGemsForAPackTheMiniShopOpensAndClosesAfterAPurchase) {
  OpenShopTab();
  // Three tiles cost between 1 and 3 gems more than the player has, whatever the amount. With 100
  // gems the price is 34 and the pack costs 102; the 80 gems of a handful then cover it and leave
  // 78.
  const int gems = Held("Gem"), wildTiles = Held("WildTile"), price = gems / 3 + 1;
  OfferWildTiles(price);
  Snapshot("shop_pack");
  EXPECT_TRUE(SeesText("x3") && SeesText(std::to_string(3 * price)));
  Press("BuyPack");
  Snapshot("shop_mini");
  // The first try is cancelled to show that the mini shop stays open after a failure, as the
  // second tap needs it there. Only the purchase that succeeds closes it.
  Tap("ShopPopupView//gems_handful/Buy");
  Press("TestPurchaseSheet//Cancel");
  Tap("ShopPopupView//gems_handful/Buy");
  Tap("TestPurchaseSheet//Buy");
  WaitUntilGone("ShopPopupView");
  // The pack's popup has waited beneath the mini shop, and with the new gems the same button now
  // completes the sale and closes it.
  Press("BuyPack");
  EXPECT_FALSE(Sees("BuyPack"));
  EXPECT_EQ(Held("WildTile"), wildTiles + 3);
  EXPECT_EQ(Held("Gem"), gems + 80 - 3 * price);

  // The tab underneath still sells, now that the popup's view is gone.
  Tap("gems_handful/Buy");
  Press("TestPurchaseSheet//Buy");
  Advance(2s);
  // One success from the handful bought in the mini shop and one from the tab; the pack of wild
  // tiles does not raise this event.
  EXPECT_EQ(successes, 2);
  // The cancelled sheet may log an error, and no other kind is accepted. The matcher also holds
  // for an empty log.
  EXPECT_THAT(log.Errors(), testing::Each(HasSubstr("UserCancelled")));
}

TEST_F(ShopTest, ARefusedPackLeavesItsPopupOpenForAnotherTry) {
  OpenShopTab();
  const int wildTiles = Held("WildTile");
  OfferWildTiles(1);
  RefuseNextPurchase();
  Press("BuyPack");
  EXPECT_EQ(Held("WildTile"), wildTiles);
  Press("BuyPack");
  EXPECT_EQ(Held("WildTile"), wildTiles + 3);
}

// The saved time of the claim has to outlive a restart: the second launch must neither pay again
// nor offer the gift before the 90 minutes are over.
TEST_F(ShopTest, FreeGemsAreClaimedOnceCountDownAcrossARestartAndRemind) {
  // The notification's key names no known term, so the plain text beside it has to be the one
  // used.
  PatchSetting("FreeCurrencyConfig", R"({"RefreshInMinutes": 90, "FreeProduct": {"Amount": 15},
      "NotificationKeys": ["no_such_term"], "Notifications": ["Gems!"]})");
  OpenShopTab();
  const int gems = Held("Gem");
  EXPECT_TRUE(Sees("GiftWaiting"));
  const Vec2 button = Find("ClaimButton").Area.Center();
  // Tapped by position, so the second tap lands on the same spot whatever the first did to the
  // button. Only one claim of 15 may be paid.
  Tap(button);
  Tap(button);
  EXPECT_FALSE(IsLive("Gem"));
  Advance(3s);
  EXPECT_EQ(TextOf("Counter1"), std::to_string(gems + 15));

  OpenShopTab();
  Snapshot("shop_countdown");
  EXPECT_EQ(Held("Gem"), gems + 15);
  // Only seconds have gone since the claim, so the 90 minutes have just dropped below an hour and
  // a half. The seconds are left out of the check, as they depend on how long the restart took.
  EXPECT_THAT(TextOf("TimeLeft"), StartsWith("01:29:"));
  EXPECT_FALSE(Sees("GiftWaiting"));

  auto& device = Service<DesktopNotificationService>();
  device.SetPermission(PermissionAnswer::Granted);
  // The reminder is looked for once the game has lost focus, with the permission already granted.
  Focus(false);
  EXPECT_TRUE(std::ranges::any_of(device.Entries(),
                                  [](const auto& entry) { return entry.Content.Text == "Gems!"; }));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ShopTest, FreeGemsComeBackAtTheRefillOrWhenTheirPaymentFails) {
  PatchSetting("FreeCurrencyConfig", R"({"RefreshInMinutes": 1, "FreeProduct": {"Amount": 15}})");
  OpenShopTab();
  // What the quests hear of the claims.
  int claims = 0;
  const Owner watching;
  Service<TessaryQuestObjectiveTrackerSystem>().RegisterObjectiveListener(
      {"Watching", "claim_free_gems"}, 0, watching, [&](const std::string&, int) { ++claims; });
  const int gems = Held("Gem");
  // A refused claim must undo itself fully: no gems, a live counter, the gift still on offer and
  // nothing told to the quests.
  RefuseNextPurchase();
  Press("ClaimButton");
  EXPECT_EQ(Held("Gem"), gems);
  EXPECT_TRUE(IsLive("Gem") && Sees("GiftWaiting"));
  EXPECT_EQ(claims, 0);

  Press("ClaimButton");
  EXPECT_FALSE(Sees("GiftWaiting"));
  EXPECT_EQ(claims, 1);
  // Together with the two seconds inside Press, this passes the refill time of one minute. The
  // second paid claim brings the total to 30 gems.
  Advance(60s);
  EXPECT_TRUE(Sees("GiftWaiting"));
  Press("ClaimButton");
  EXPECT_EQ(Held("Gem"), gems + 30);
  EXPECT_EQ(claims, 2);
}

TEST_F(ShopTest, AdFreeDaysTakeThePlaceOfWhatOnlySellsThem) {
  PatchSetting("ShopMainConfig", R"({"ShopSections": [
      {"DisplayAdFreeActive": true, "ProductNames": ["no_ads_week", "no_ads_bundle"]}]})");
  OpenShopTab();
  Snapshot("shop_ads_on");
  EXPECT_THAT(TextOf("no_ads_week/Note"), StartsWith("7 days"));
  EXPECT_FALSE(Sees("AdsOff"));

  // The tab is left and opened again so that it is drawn with the new state. The product that
  // sells only days gives way to the days left, while the bundle, which holds more, stays on sale.
  Service<ApplicationUserStateModel>().AddAdFree(1);
  Press("HomeButton");
  Press("ShopButton");
  Snapshot("shop_ads_off");
  EXPECT_EQ(TextOf("AdsOff/Days"), "1 day left");
  EXPECT_FALSE(Sees("no_ads_week"));
  EXPECT_TRUE(Sees("no_ads_bundle"));
}

// One unknown name stops the whole catalogue: the chest beside it is a valid product and still
// must not be drawn.
TEST_F(ShopTest, ACatalogueWithAnUnknownProductDrawsNothing) {
  PatchSetting("ShopMainConfig", R"({"ShopSections": [{"ProductNames": ["gems_chest", "moon"]}]})");
  OpenShopTab();
  EXPECT_FALSE(Sees("gems_chest"));
  EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Product with name moon not found")));
}

TEST_F(ShopTest, ACatalogueWithoutSectionsIsReported) {
  PatchSetting("ShopMainConfig", R"({"ShopSections": null})");
  OpenShopTab();
  EXPECT_FALSE(Sees("gems_chest"));
  EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("The shop catalogue has no sections")));
}

// Coins are earned by playing, so the popup's button leads to the view before a game.
TEST_F(ShopTest, ShortOfCoinsThePlayerIsOfferedAGameInsteadOfTheShop) {
  OpenShopTab();
  auto& popup = Service<NotEnoughCurrencyPopupController>();
  popup.Setup({popup.CurrencyApi().Get("Coin")}).AddToFlow().Forget();
  WaitFor("NotEnoughCurrencyPopup");
  Advance(1s);
  Snapshot("shop_not_enough");
  EXPECT_EQ(TextOf("NotEnoughCurrencyPopup//Title"), "Not enough coins!");
  EXPECT_EQ(TextOf("NotEnoughCurrencyPopup//SubHeader"), "Win games to earn more Coins");
  EXPECT_EQ(TextOf("NotEnoughCurrencyPopup//EarnMessage"), "Earn Coins");

  Tap("NotEnoughCurrencyPopup//Play");
  WaitUntilGone("NotEnoughCurrencyPopup");
  WaitFor("PreGameView");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessary::shop
