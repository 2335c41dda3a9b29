// The game screen's button that sells a month without adverts.
#include "app/shell/user_state/application_user_state.h"
#include "main/support/puzzle_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/time/clock.h"

namespace tessary::ads {
namespace {

using AdsFreeToggleTest = puzzle::PuzzleTest;

TEST_F(AdsFreeToggleTest, TheButtonSellsAMonthWithoutAdvertsAndHidesWhileItLasts) {
  OpenGame(ReadFileText(InstallPaths::Assets() / "Boards/board_0.json"));
  WaitForMyTurn();
  Advance(1s);
  Snapshot("puzzle_ads_free_button");
  auto& state = Service<ApplicationUserStateModel>();
  ASSERT_TRUE(Sees("AdsFreeButton"));

  // A cancelled purchase comes first: it must give no ad-free time and leave the button in place,
  // ready for the second attempt.
  Tap("AdsFreeButton");
  Tap("TestPurchaseSheet//Cancel");
  Advance(2s);
  EXPECT_FALSE(state.IsAdFreeActive());
  EXPECT_TRUE(Sees("AdsFreeButton"));

  Tap("AdsFreeButton");
  Tap("TestPurchaseSheet//Buy");
  ASSERT_TRUE(RunUntil([&] { return state.IsAdFreeActive(); }));
  // The tolerance of 0.01 days is about 14 minutes, which covers the time that passes between the
  // purchase and this check.
  EXPECT_NEAR((state.GetAdFreeDateTime() - Clock::UtcNow()).TotalDays(), 30, 0.01);
  Advance(1s);
  EXPECT_FALSE(Sees("AdsFreeButton"));
}

}  // namespace
}  // namespace tessary::ads
