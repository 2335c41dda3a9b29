// Rewards, counters and prices in the whole game, with the real wallet behind them.
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/ui/resources/dynamic_resource_view.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "app/ui/rewards/reward_bubbles.h"
#include "app/ui/rewards/reward_flow.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/widgets/economy_widgets.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

// The stage for these tests, whose parts are looked up by Name. The grades matter to the redraw
// test, which expects a gold gift box and a silver suitcase; the product views start inactive
// until their test turns them on.
constexpr char kScreen[] = R"(
  <Canvas SortingOrder="200">
    <CurrencyCounter Name="Coins" Anchor="TopRight" Position="-360 -44"/>
    <CurrencyCounter Name="Gems" Anchor="TopRight" Position="-48 -44"/>
    <GiftBox Name="Gift" GiftboxType="Gold" Position="-300 -700" Scale="0.3"/>
    <SuitcaseWithBubble Name="Case" GiftboxType="Silver" Position="300 -700" Scale="0.3"/>
    <ProductContent Name="Content" Active="false"/>
    <PriceTag Name="Cost" Active="false"/>
  </Canvas>)";

// Starts the whole game and lays a small screen of counters and boxes over it. Balances are noted
// once in SetUp, so the tests compare gains rather than absolute amounts.
class RewardsTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchAndStartUp();
    // The loading screen is hidden first, so that it neither covers the test screen nor blocks its
    // taps.
    Service<ILoadingScreenController>().HideLoadingScreen();
    Advance(1s);
    screen = Make("TestScreen", kScreen);
    Part<DynamicResourceView>("Coins").Setup(Model("Coin"), false);
    Part<DynamicResourceView>("Gems").Setup(Model("Gem"), true);
    coins = Model("Coin").GetAmount();
    gems = Model("Gem").GetAmount();
  }

  // Registers the markup under a key and instantiates it below the test screen. The first call
  // comes while `screen` is still empty, so that object has no parent and must be kept across
  // scenes itself; later ones live and go with it.
  SceneObject& Make(const std::string& key, std::string xml) {
    AssetCatalog::Current().AddText(key, std::move(xml));
    SceneObject& made = AssetCatalog::Current().Instantiate(key, screen.Get());
    if (!screen) made.KeepAcrossScenes();
    return made;
  }
  template <class T>
  T& Part(std::string_view name) {
    // The name must exist in the test screen. Inactive objects are found too, which the product
    // test needs.
    return screen->Find(name)->RequireComponent<T>();
  }
  CurrencyModel& Model(std::string_view id) { return *Service<ICurrencyModelProvider>().Get(id); }
  const economy::ICurrency* Currency(std::string_view id) {
    return &Model(id).CurrencyInstance()->Currency();
  }
  // The figure drawn on the counter, which may trail the model's balance while rewards are still
  // in the air.
  int Counter(std::string_view name) {
    return std::stoi(Part<DynamicResourceView>(name).AmountText()->GetText());
  }
  RewardPopupController& Popup() { return Service<RewardPopupController>(); }

  // Turns false when its object is destroyed.
  Handle<SceneObject> screen;
  int coins = 0;
  int gems = 0;
};

TEST_F(RewardsTest, ThreeRewardsFanOutArePaidOnceAndCountAsTheyLand) {
  Screen::Resize({462, 1078});
  const int hints = Model("Hint").GetAmount();
  int results = 0;
  // The task finishes when the popup has run its whole course, so `open` also tells when the flow
  // is free again.
  const Task<> open = Popup()
                          .Setup({.Rewards = {{"Coin", 250}, {"Gem", 20}, {"Hint", 3}},
                                  .RewardBox = Part<Giftbox>("Gift"),
                                  .EconomyReason = "vip_league",
                                  .OnTransactionResult = [&](bool) { ++results; }})
                          .AddToFlow();
  Advance(0.5s);
  // The wallet is paid before the player can claim: the balance has risen while the plate is not
  // yet there.
  EXPECT_EQ(Model("Coin").GetAmount(), coins + 250);
  EXPECT_FALSE(Sees("ClaimPlate"));

  WaitFor("ClaimPlate");
  Advance(0.4s);
  Snapshot("reward_popup");
  const auto items = Find(By::Name, "FlyingItem");
  ASSERT_EQ(items.size(), 3u);
  // The texts joined from left to right are "250", "20" and "x3": coins and gems show a bare
  // amount, a hint shows a count.
  EXPECT_EQ(items[0].Text + items[1].Text + items[2].Text, "25020x3");
  EXPECT_LT(items[0].Area.Max.x, items[1].Area.Min.x);
  EXPECT_LT(items[1].Area.Max.x, items[2].Area.Min.x);

  Tap("Claim");
  Advance(0.6s);
  Snapshot("reward_flight");
  // The counters wait for the flying items. At 0.6 seconds after the tap they still show the old
  // balance, at 0.9 they are climbing, and at 1.9 they have reached the full amount.
  EXPECT_EQ(Counter("Coins"), coins);
  EXPECT_EQ(Counter("Gems"), gems);
  Advance(0.3s);
  EXPECT_GT(Counter("Coins"), coins);
  EXPECT_GT(Counter("Gems"), gems);
  EXPECT_TRUE(Popup().RewardInProgress());

  Advance(1s);
  EXPECT_TRUE(open.IsDone());
  EXPECT_FALSE(Popup().RewardInProgress());
  EXPECT_EQ(Counter("Coins"), coins + 250);
  EXPECT_EQ(Counter("Gems"), gems + 20);
  EXPECT_EQ(Model("Hint").GetAmount(), hints + 3);
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(log.Contains("Debug]"));
}

TEST_F(RewardsTest, APopupThatIsCutShortLeavesNoCounterFrozen) {
  Popup().Setup({{{"Coin", 5}}, Part<Giftbox>("Gift"), "vip_league"}).AddToFlow().Forget();
  Advance(0.5s);
  // The close comes before any item has flown. The counter is held back while a popup is in
  // progress, so closing must release it, or it would stay at the old figure.
  Popup().ForceCloseView();
  Advance(1s);
  EXPECT_EQ(Counter("Coins"), coins + 5);
  EXPECT_FALSE(Popup().RewardInProgress());
}

TEST_F(RewardsTest, RewardsThatTheCallerPaysAreOnlyShown) {
  Terms::Current().SetLanguage("es");
  Screen::Resize({810, 1080});
  bool told = false;
  // The fields are given by position here; the `true` after the reason leaves the payment to the
  // caller. The result callback runs all the same, and the 1500 coins shown never reach the
  // balance.
  Popup()
      .Setup({{{"Coin", 1500}, {"Gem", 5}, {"WildTile", 30, "Timed"}, {"Swap", 2}, {"Hint", 1}},
              Part<Giftbox>("Case"),
              "leaderboard_collection_event",
              true,
              [&](bool) { told = true; }})
      .AddToFlow()
      .Forget();
  WaitFor("ClaimPlate");
  Advance(0.4s);
  Snapshot("reward_suitcase");
  EXPECT_TRUE(told);
  // A timed reward shows its amount as a duration: 30 becomes thirty minutes.
  EXPECT_TRUE(SeesText("∞30m"));
  Tap("Claim");
  WaitUntilGone("RewardPopup");
  EXPECT_EQ(Model("Coin").GetAmount(), coins);
}

TEST_F(RewardsTest, ACounterNeverRunsBackwardsAndEndsOnTheBalance) {
  auto& transactions = Service<ITransactionController>();
  int shown = coins;
  for (int frame = 0; frame < 60; ++frame) {
    // The second gift arrives 0.2 seconds after the first, so the counter gets a new target soon
    // after it has started. Sixty frames of 20 ms leave 1.2 seconds for both to settle.
    if (frame == 0 || frame == 10)
      transactions.HandleTransaction(TransactionResourceKeys::Receive({"gift"}, {{"Coin", 500}}));
    Advance(20ms);
    // The exchange hands back the previous figure and stores the current one, so each frame is
    // compared with the one before it.
    EXPECT_GE(Counter("Coins"), std::exchange(shown, Counter("Coins")));
  }
  EXPECT_EQ(shown, coins + 1000);
}

TEST_F(RewardsTest, AnnouncedRewardsReachABoundScreenAndFlyFromIt) {
  // Holds the coin counter as a reward popup would; the landing items have to release it.
  Model("Coin").AllowVisualCurrencyUpdate(false);
  // The rewards are announced before the screen exists, so the screen must pick them up when it is
  // bound.
  Service<RewardFlowSystem>().SetRewards({{&Model("Coin"), 7}, {&Model("Swap"), 2}}, "reward");
  // When the animation completes, the action destroys the provider that holds the list. The handle
  // shows this: it is still valid at 2.5 seconds, when the counter is released, and empty at 3.
  const Handle bound = Make("Announced", R"(
    <DataProvider ModelDescriptor="RewardFlow">
      <Connection Output="Rewards" To="Items"/>
      <ItemViewsWidget Name="Items" Content="." ItemView="@FlyingItem" AutoAnimate="true">
        <Row/>
        <OnAnimationComplete><DestroySceneObjectAction Target=".."/></OnAnimationComplete>
      </ItemViewsWidget>
    </DataProvider>)");
  Advance(2s);
  EXPECT_TRUE(SeesText("x2"));
  EXPECT_FALSE(Model("Coin").VisualCurrencyUpdateAllowed());
  Advance(0.5s);
  EXPECT_TRUE(Model("Coin").VisualCurrencyUpdateAllowed());
  EXPECT_TRUE(bound);
  Advance(0.5s);
  EXPECT_FALSE(bound);
}

// Items are set up anew whenever the rewards do not match the items made so far, even when the
// number of rewards has not changed since the last time.
TEST_F(RewardsTest, ItemsAreSetUpAnewOnlyWhenTheRewardsDoNotMatchTheItemsMade) {
  auto& widget = Make("Listed", R"(
    <ItemViewsWidget Name="Items" Content="." ItemView="@FlyingItem"><Row/></ItemViewsWidget>)")
                     .RequireComponent<widgets::ItemViewsWidget>();
  const auto show = [&](std::vector<std::int64_t> amounts) {
    CurrencyModelAmounts pairs;
    for (const auto amount : amounts) pairs.push_back({&Model("Swap"), amount});
    widget.Ports().FindInput("CurrencyModelAmountPairs")->SetValue(pairs);
    Advance(0.1s);
  };
  show({2, 3, 9});
  // Three rewards match the three items made, so nothing is set up anew: x9 stays and x7 does not
  // appear.
  show({7, 8, 1});
  EXPECT_TRUE(SeesText("x9"));
  EXPECT_FALSE(SeesText("x7"));
  show({4, 5});
  EXPECT_TRUE(SeesText("x4"));
  EXPECT_FALSE(SeesText("x9"));
  // Two rewards again, as in the last call, yet the items made so far do not number two, so they
  // are set up anew. Comparing with the last call instead would leave x4 on show.
  show({6, 8});
  EXPECT_TRUE(SeesText("x6") && SeesText("x8"));
  EXPECT_FALSE(SeesText("x4"));
}

TEST_F(RewardsTest, AGivingWidgetGrantsOnlyItsFirstModel) {
  auto& widget =
      Make("Giver", R"(<GiveRewardsWidget RewardParents="." RewardItemView="@FlyingItem"/>)")
          .RequireComponent<widgets::GiveRewardsWidget>();
  const auto model = std::make_shared<widgets::GiveRewardsModel>();
  model->RewardType = "Gem";
  model->RewardAmount = 9;
  model->TransactionController = &Service<ITransactionController>();
  // The same model is set twice. The gain must be 9, not 18, and the counter moves only after the
  // flight.
  for (int i = 0; i < 2; ++i) widget.Ports().FindInput("GiveRewardsModel")->SetValue(model);
  Advance(0.3s);
  EXPECT_EQ(Counter("Gems"), gems);
  Advance(2s);
  EXPECT_EQ(Counter("Gems"), gems + 9);
}

TEST_F(RewardsTest, ASuitcasesBubbleListsTwoOrMoreRewards) {
  auto& box = Part<CustomizableSuitcaseWithSpeechBubble>("Case");
  // Sets the suitcase up with the given rewards and joins the bubble's lines. Inactive children
  // are included because the bubble is still closed when the first lines are read.
  const auto linesFor = [&](std::vector<economy::CurrencyAmount> rewards) {
    box.Setup(Service<device::AudioCenterController>(), GiftboxType::Bronze, rewards, true, 2);
    std::string texts;
    for (auto* line : box.Object().GetComponentsInChildren<ResourceView>(Include::Inactive))
      texts += line->AmountText()->GetText();
    return texts;
  };
  EXPECT_EQ(linesFor({{Currency("Coin"), 50}, {Currency("Gem"), 3}}), "+50+3");
  box.ToggleSpeechBubble();
  Advance(0.3s);
  Snapshot("reward_bubble");
  // With 2 as the last argument of Setup, a single reward leaves the bubble without lines, and
  // those of the earlier call are gone.
  EXPECT_EQ(linesFor({{Currency("Coin"), 50}}), "");
}

// The task popup shows its suitcase long before it opens, and a tap must not look as if it did.
TEST_F(RewardsTest, OnlyABoxMeantToBeTappedTakesTaps) {
  const auto tappable = [&](std::string_view box) {
    // A box takes taps through its Touch child, so the search looks for paths such as
    // "Case/Touch".
    return std::ranges::any_of(Tappable(), [&](const FoundObject& found) {
      return found.Path.find(std::string(box) + "/Touch") != std::string::npos;
    });
  };
  EXPECT_FALSE(tappable("Gift"));
  EXPECT_TRUE(tappable("Case"));
}

// A suitcase that is set to the grade it has keeps its pictures; a gift box draws them anew.
TEST_F(RewardsTest, OnlyAGiftBoxRedrawsTheGradeItHasAlready) {
  auto& audio = Service<device::AudioCenterController>();
  auto& gift = Part<CustomizableGiftbox>("Gift");
  auto& suitcase = Part<CustomizableSuitcaseWithSpeechBubble>("Case");
  Image& giftLid = gift.Object().FindDescendant("Lid")->RequireComponent<Image>();
  Image& suitcaseLid = suitcase.Object().FindDescendant("Lid")->RequireComponent<Image>();
  const Sprite goldLid = giftLid.GetSprite();
  const Sprite silverLid = suitcaseLid.GetSprite();
  ASSERT_NE(goldLid, silverLid);

  // Each lid is given the other's picture as a marker. If setting the same grade draws again, the
  // right picture returns; if not, the marker stays.
  giftLid.SetSprite(silverLid);
  suitcaseLid.SetSprite(goldLid);
  gift.Setup(audio, GiftboxType::Gold);
  suitcase.Setup(audio, GiftboxType::Silver);
  EXPECT_EQ(giftLid.GetSprite(), goldLid);
  EXPECT_EQ(suitcaseLid.GetSprite(), goldLid);

  // A real change of grade and back does draw the suitcase again and replaces the marker.
  suitcase.SetType(GiftboxType::Bronze);
  suitcase.SetType(GiftboxType::Silver);
  EXPECT_EQ(suitcaseLid.GetSprite(), silverLid);
}

TEST_F(RewardsTest, AProductShowsItsContentAndItsPrice) {
  const auto product = [&](std::vector<economy::CurrencyAmount> content, int price) {
    return std::make_shared<economy::GenericProduct>(
        economy::GenericProductData{{.CurrencyContent = content}, {{Currency("Gem"), price}}});
  };
  auto& content = Part<ProductContentView>("Content");
  auto& tag = Part<ProductPriceView>("Cost");
  content.Object().SetActive(true);
  tag.Object().SetActive(true);

  const auto kit = product({{Currency("Coin"), 5}, {Currency("Hint"), 2}}, 40);
  // Setting up twice must replace the two entries, not add to them, which would make four.
  for (int i = 0; i < 2; ++i) content.Setup(*kit, true);
  EXPECT_EQ(content.Object().ChildCount(), 2);
  // A price of zero reads as a word and hides the icon; the paid product that follows must bring
  // the icon back.
  tag.Setup(product({}, 0));
  EXPECT_EQ(TextOf("Cost"), "Free");
  EXPECT_FALSE(Sees("Cost/PriceIcon"));
  tag.Setup(kit);
  EXPECT_EQ(TextOf("Cost"), "40");
  EXPECT_TRUE(Sees("Cost/PriceIcon"));
}

}  // namespace
}  // namespace tessary
