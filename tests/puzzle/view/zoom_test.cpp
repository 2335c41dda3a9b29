/*
 * Drives the puzzle board's zoom with simulated taps, touches and wheel events, then checks the
 * zoom level and where chosen cells end up. The fixture opens a board and notes the middle cell's
 * position and the cell width before any gesture, so later checks can measure how far the view has
 * moved. Advance lets a movement settle before its result is read.
 */
#include "platform/engine/draw/projection.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/support/board_test.h"
#include "puzzle/view/zoom/zoom_2d.h"

namespace tessary::puzzle {
namespace {

class ZoomTest : public BoardTest {
 protected:
  ZoomTest() {
    Open("ABCDE");
    centre = At({2, 2});
    cellWidth = At({3, 2}).x - centre.x;
  }

  float Zoom() { return Part<Zoom2D>().CurrentZoomLevel(); }
  float Displacement() { return glm::distance(At({2, 2}), centre); }

  // The second tap lands 20 to the right of the first, and the zoom holds that second place still,
  // so callers pass a point 20 to the left of their target.
  void DoubleTap(Vec2 at, Seconds pause = 0.2s) {
    Tap(at);
    Advance(pause);
    Tap(at + Vec2{20, 0});
    Advance(1s);
  }
  // The fingers sit spread to either side of centre, so the expected zoom is the ratio of two
  // spreads: 60 to 90 gives 1.5.
  void Fingers(TouchPhase phase, float spread) {
    Touch(phase, centre - Vec2{spread, 0}, 1);
    Touch(phase, centre + Vec2{spread, 0}, 2);
    Advance(1s);
  }

  Vec2 centre;
  float cellWidth;
};

TEST_F(ZoomTest, ADoubleTapZoomsInOnItsPlaceAndAnotherOutAgain) {
  // A pause of 0.6 s is too long for the taps to count as a pair.
  DoubleTap(At({3, 1}), 0.6s);
  EXPECT_EQ(Zoom(), 1);

  const Vec2 place = At({3, 1});
  DoubleTap(place - Vec2{20, 0});
  EXPECT_EQ(Zoom(), 2);
  EXPECT_LT(glm::distance(At({3, 1}), place), 1);

  DoubleTap(place);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_LT(Displacement(), 0.5f);
}

TEST_F(ZoomTest, APinchStopsAtItsLimitsAndSpringsBackFromTheLower) {
  Fingers(TouchPhase::Began, 60);
  Fingers(TouchPhase::Moved, 90);
  EXPECT_NEAR(Zoom(), 1.5f, 0.01f);
  // 150 / 60 would be 2.5, but the zoom stops at 2.2.
  Fingers(TouchPhase::Moved, 150);
  EXPECT_NEAR(Zoom(), 2.2f, 0.01f);
  // 45 / 60 would be 0.75; below 1 the pinch meets resistance and shows about 0.9 until the
  // fingers lift.
  Fingers(TouchPhase::Moved, 45);
  EXPECT_NEAR(Zoom(), 0.9f, 0.03f);
  Fingers(TouchPhase::Ended, 45);
  Advance(1s);
  EXPECT_FLOAT_EQ(Zoom(), 1);
  EXPECT_LT(Displacement(), 0.5f);
}

TEST_F(ZoomTest, APinchBegunUnderALockStartsWhenThatIsReleased) {
  LockZoom(true);
  Fingers(TouchPhase::Began, 40);
  Fingers(TouchPhase::Moved, 60);
  LockZoom(false);
  Advance(0.5s);
  EXPECT_EQ(Zoom(), 1);
  // Measured from the spread at release, 90 / 60 = 1.5, not from the 40 at which the fingers
  // landed.
  Fingers(TouchPhase::Moved, 90);
  EXPECT_NEAR(Zoom(), 1.5f, 0.01f);
}

TEST_F(ZoomTest, TheWheelZoomsAboutThePointer) {
  const Vec2 place = At({3, 3});
  const Vec2 onScreen = LocalToScreen(targets->BoardDropTarget().Container()).Point({3, 3});
  Input::Current().Feed(WheelEvent{onScreen, 3});
  Advance(2s);
  EXPECT_GT(Zoom(), 1.2f);
  EXPECT_LT(glm::distance(At({3, 3}), place), 2);

  // Five steps back outweigh the three forward, so the zoom must stop at 1.
  Input::Current().Feed(WheelEvent{onScreen, -5});
  Advance(3s);
  EXPECT_FLOAT_EQ(Zoom(), 1);
  EXPECT_LT(Displacement(), 0.5f);
}

TEST_F(ZoomTest, AnUnzoomedBoardGivesALittleAndComesBack) {
  Touch(TouchPhase::Began, centre);
  for (float x = 5; x <= 200; x += 5) Touch(TouchPhase::Moved, centre + Vec2{x, 0});
  EXPECT_GT(Displacement(), 0.2f * cellWidth);
  EXPECT_LT(Displacement(), 0.45f * cellWidth);
  Touch(TouchPhase::Ended, centre + Vec2{200, 0});
  Advance(3s);
  EXPECT_LT(Displacement(), 0.5f);
}

TEST_F(ZoomTest, AZoomedBoardPansTakesTilesAndZoomsOutUnderALock) {
  DoubleTap(centre - Vec2{20, 0});
  Carry(centre, centre + Vec2{-80, 40});
  Advance(2s);
  EXPECT_LT(At({2, 2}).x, centre.x - 70);

  const Vec2 panned = At({3, 2});
  Carry(AtSlot(0), panned);
  EXPECT_EQ(BoardText(), "A(3, 2)");
  // Carrying a tile from the rack must not pan the board.
  EXPECT_EQ(At({3, 2}), panned);
  Snapshot("board_zoomed");

  Part<InputLock>().SetInputLocked(true, "Turn", true);
  Advance(1s);
  DoubleTap(centre);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_LT(Displacement(), 0.5f);
}

TEST_F(ZoomTest, WhatHasSlidUnderTheTrayIsOutOfReach) {
  ClueClickedController clicks(Part<Cameras>(), motor, game->Board, game->Addons);
  clicks.OnClueClicked.Subscribe(owner, [](BoardTileCluesView&, bool) { ADD_FAILURE(); });
  Carry(AtSlot(0), At({1, 0}));
  Await(Part<Zoom2D>().ZoomIn(Vec2{-3, 2.5f}));
  // Ensures that the tap below, 80 further down, falls more than 20 inside the tray's edge.
  ASSERT_GT(At({0, 1}).y, Find("Tray").Area.Min.y - 60);

  Tap(At({0, 1}) + Vec2{-40, 80});
  Carry(AtSlot(1), AtSlot(3));
  EXPECT_EQ(RackText(), "_CDBE");
  EXPECT_EQ(targets->GetPlacedTiles().at(0).Tile->GetScore(), 1);
}

}  // namespace
}  // namespace tessary::puzzle
