// Screens at rest draw nothing: over 600 frames none differs from the one before, so a window
// presents none of them.
#include "app/game/flow/core_meta_controller.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/draw/renderer.h"

namespace tessary {
namespace {

constexpr int kStillFrames = 600;

class StillFramesTest : public GameFlowTest {
 protected:
  // Frames that a window would present from now on, after a moment to settle.
  int PresentedFrames() {
    Renderer& renderer = Renderer::Current();
    for (int frame = 0; frame < 120; ++frame) Frame();
    int presented = 0;
    for (int frame = 0; frame < kStillFrames; ++frame) {
      Frame();
      presented += !renderer.Changes().IsEmpty();
    }
    return presented;
  }

 private:
  static void Frame() {
    MainLoop::Current().RunFrame();
    Renderer::Current().Render();
  }
};

TEST_F(StillFramesTest, TheConsentSheetOverTheLoadingScreen) {
  Launch();
  WaitFor("ButtonNo");
  EXPECT_EQ(PresentedFrames(), 0);
}

// A multiplier whose letter lies in the rack pulses all the while; this board has none.
TEST_F(StillFramesTest, TheMenuThePreGamePopupTheBoardAndALostGamesResult) {
  PatchSetting("CoreGameConfig",
               R"({"MinNumMultipliersPerLevel": 0, "MultiplierChancePerLetter": 0})");
  OpenAsVeteran(7);
  EXPECT_EQ(PresentedFrames(), 0) << "the menu";

  Service<CoreMetaController>().LoadCoreWithRandomOpponent();
  WaitFor("StartButton");
  EXPECT_EQ(PresentedFrames(), 0) << "the pre-game popup";

  Tap("StartButton");
  Advance(3s);
  if (Sees("ChooseCategoryView")) Tap(Find(By::Name, "ChooseButton").front().Area.Center());
  WaitForPuzzle();
  // Until the opponent's opening move is over and it is the player's turn.
  Advance(10s);
  EXPECT_EQ(PresentedFrames(), 0) << "the board";
  Finish(20);
  // The screen finishes showing, and then the bar under the button to play again fills.
  Advance(8s);
  EXPECT_EQ(PresentedFrames(), 0) << "the result of a lost game";
}

}  // namespace
}  // namespace tessary
