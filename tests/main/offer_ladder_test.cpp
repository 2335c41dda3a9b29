// The offer ladder in the whole game, with every happening running: its badge is marked while the
// next step is free, steps are bought in turn, and a player short of coins is told so.
#include "features/live_events/offer_ladder/offer_ladder_popup_controller.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

class OfferLadderTest : public GameFlowTest {
 protected:
  OfferLadderTest() {
    flags.Profile = "events";
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }
  void OpenTheLadder() {
    Progress().ClearCurrentGame();
    for (int i = 0; i < 5 && Sees("//Layers/*/Frame/CloseButton"); ++i) {
      Tap("//Layers/*/Frame/CloseButton");
      Advance(2s);
    }
    ASSERT_TRUE(RunUntil([this] { return Sees("//OfferLadderBadge"); }, 30s));
    Advance(1s);
    markedBefore = Sees("//OfferLadderBadge/Free");
    Tap("//OfferLadderBadge");
    Advance(2s);
  }

  bool markedBefore = false;
};

TEST_F(OfferLadderTest, TheFreeStepIsMarkedAndStepsAreBoughtInTurn) {
  OpenAsVeteran(5);
  Advance(3s);
  OpenTheLadder();
  Snapshot("offer_ladder");
  ASSERT_TRUE(Sees("//OfferLadderView"));
  EXPECT_TRUE(markedBefore) << "the first step is free";
  const int coins = Balance("Coin");
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  Snapshot("offer_ladder_after_free");
  EXPECT_EQ(Balance("Coin"), coins + 100);

  SetBalance("Coin", 100);
  Tap("//OfferLadderView//Position1//Buy");
  Advance(2s);
  Snapshot("offer_ladder_short_of_coins");
  EXPECT_TRUE(SeesText("Not enough coins!"));
  EXPECT_EQ(Balance("Coin"), 100);

  // Back on the ladder, the top bar stays hidden as it was.
  Tap("//Layers/*/Frame/CloseButton");
  Advance(2s);
  ASSERT_TRUE(Sees("//OfferLadderView"));
  EXPECT_FALSE(ScreenRectOf(*Find("Counter1/Icon").Object).Overlaps(Screen::Bounds()));
  // The second step costs coins: once the popup closes, the badge's mark goes.
  Tap("//OfferLadderView//CloseButton");
  Advance(2s);
  EXPECT_FALSE(Sees("//OfferLadderBadge/Free"));
}

// The free step's payment is refused: the step stays where it was, on screen too, and the next
// tap claims it again rather than paying for the step after it.
TEST_F(OfferLadderTest, ARefusedStepIsOfferedAgain) {
  OpenAsVeteran(5);
  Advance(3s);
  SetBalance("Coin", 5000);
  OpenTheLadder();
  ASSERT_TRUE(markedBefore);
  Server().Script({"commerce/purchase", server::Fault::Fail});
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  Snapshot("offer_ladder_refused");
  EXPECT_EQ(Balance("Coin"), 5000);
  EXPECT_EQ(TextOf("//OfferLadderView//Position1//Buy/Price/Price"), "Free");

  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  EXPECT_EQ(Balance("Coin"), 5000 + 100) << "the free step is claimed, and nothing paid";
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  EXPECT_EQ(Balance("Coin"), 5000 + 100 - 300) << "then the hints, at their price";
}

// A step whose handling ends in an error is taken back, and the popup lets nothing more be bought
// until it opens again; it can still be closed. Here the error is a listener of the claimed step
// that throws once, before anything is paid.
TEST_F(OfferLadderTest, AfterAnErrorTheStepsAreBoughtOnlyOnceThePopupOpensAgain) {
  OpenAsVeteran(5);
  Advance(3s);
  SetBalance("Coin", 5000);
  OpenTheLadder();
  ASSERT_TRUE(markedBefore);
  Owner listener;
  bool thrown = false;
  Service<OfferLadderPopupController>().OnUpdatePlayerState.Subscribe(listener, [&thrown] {
    if (!std::exchange(thrown, true)) throw std::runtime_error("the step cannot be stored");
  });
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  ASSERT_TRUE(thrown);
  EXPECT_EQ(Balance("Coin"), 5000);
  EXPECT_EQ(TextOf("//OfferLadderView//Position1//Buy/Price/Price"), "Free");
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  EXPECT_EQ(Balance("Coin"), 5000) << "the buy button does nothing until the popup opens again";

  Tap("//OfferLadderView//CloseButton");
  Advance(2s);
  ASSERT_FALSE(Sees("//OfferLadderView"));
  OpenTheLadder();
  Tap("//OfferLadderView//Position1//Buy");
  Advance(4s);
  EXPECT_EQ(Balance("Coin"), 5000 + 100);
}

// Short of gems the mini shop opens; past the fourth step the ladder shows the fifth and then the
// repeats of the third and fourth, and a restart keeps where the player stands.
TEST_F(OfferLadderTest, PastTheFourthStepItShowsTheRepeatsAndARestartKeepsThem) {
  OpenAsVeteran(5);
  Advance(3s);
  SetBalance("Coin", 5000);
  SetBalance("Gem", 0);
  OpenTheLadder();
  const auto buy = [this] {
    Tap("//OfferLadderView//Position1//Buy");
    Advance(4s);
  };
  buy();  // the free gift
  buy();  // hints, for coins
  buy();  // gems the player does not have
  EXPECT_TRUE(Sees("ShopPopupView"));
  Tap("ShopPopupView//CloseButton");
  Advance(2s);
  SetBalance("Gem", 100);
  buy();  // the same step, now paid
  buy();  // swaps, for coins
  EXPECT_EQ(Balance("Gem"), 80);
  EXPECT_EQ(Balance("Coin"), 5000 + 100 - 300 - 450);
  Snapshot("offer_ladder_after_four");
  // The fifth step's wild tile lasts 30 minutes, the third's 15: both are on show.
  const auto showsTheRepeats = [this] { return SeesText("∞30m") && SeesText("∞15m"); };
  EXPECT_TRUE(showsTheRepeats());

  Close();
  LaunchAndStartUp();
  WaitForMenu();
  OpenTheLadder();
  Snapshot("offer_ladder_after_four_restarted");
  EXPECT_TRUE(showsTheRepeats());
}

}  // namespace
}  // namespace tessary
