#include "platform/engine/support/engine_test.h"
#include "puzzle/view/boosters/booster_view.h"
#include "puzzle/view/puzzle_types.h"
#include "puzzle/view/streak/restore_streak_view.h"
#include "puzzle/view/streak/streak_view_local.h"

namespace tessary::puzzle {
namespace {

class StreakViewsTest : public EngineTest {
 protected:
  StreakViewsTest() { RegisterPuzzleTypes(assets.Types()); }
};

TEST_F(StreakViewsTest, TheOfferRunsOutUnlessItsCountdownIsFrozen) {
  Show("StreakBar").RequireComponent<StreakViewLocal>().Setup(1, {.IsEnabled = true});
  auto& offer = Show("RestoreStreakPanel").RequireComponent<RestoreStreakView>();
  int declined = 0;
  offer.OnCloseWithoutRestore.Subscribe(owner, [&] { ++declined; });
  offer.Setup(10s);
  offer.SetGemPrice(15);
  offer.Show(1s);
  Advance(4.5s);
  EXPECT_EQ(TextOf("Seconds"), "7");

  Tap("Restore");
  Advance(20s);
  EXPECT_EQ(declined, 0);
  offer.FreezeTimer(false);
  Advance(7s);
  EXPECT_EQ(declined, 1);
}

// A press while the panel is still sliding in freezes the countdown that starts when it arrives, so
// that the shop opened for the gems does not watch the offer run out.
TEST_F(StreakViewsTest, APressDuringTheSlideKeepsTheCountdownFrozen) {
  auto& offer = Show("RestoreStreakPanel").RequireComponent<RestoreStreakView>();
  int declined = 0;
  offer.OnCloseWithoutRestore.Subscribe(owner, [&] { ++declined; });
  offer.Setup(10s);
  offer.Show(1s);
  Advance(1.1s);
  Tap("Restore");
  Advance(20s);
  EXPECT_EQ(declined, 0);
  EXPECT_EQ(TextOf("Seconds"), "10");
  offer.FreezeTimer(false);
  Advance(11s);
  EXPECT_EQ(declined, 1);
}

// The close button declines the offer, once for one tap.
TEST_F(StreakViewsTest, TheCloseButtonDeclinesOnce) {
  auto& offer = Show("RestoreStreakPanel").RequireComponent<RestoreStreakView>();
  int declined = 0;
  offer.OnCloseWithoutRestore.Subscribe(owner, [&] { ++declined; });
  offer.Setup(10s);
  offer.Show(0s);
  Advance(1s);
  Tap("Decline");
  Advance(0.5s);
  EXPECT_EQ(declined, 1);
}

}  // namespace
}  // namespace tessary::puzzle
