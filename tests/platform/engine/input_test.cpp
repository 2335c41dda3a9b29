/*
 * Feeds raw touch, key and pinch events into Input and checks what each frame then sees. Feed only
 * queues an event, and BeginFrame decides how much of the queue the next frame shows. Events that
 * arrive together may thus be spread over several frames, so that no press or release is missed.
 */
#include "platform/engine/input/input.h"

#include <gtest/gtest.h>

namespace tessary {
namespace {

using enum TouchPhase;

// The phases of the first touch, frame by frame, until nothing is left to see.
std::vector<TouchPhase> PlayOut(Input& input) {
  std::vector<TouchPhase> phases;
  // BeginFrame runs before each look, the first included, so the caller must not have begun the
  // frame for events it has just fed.
  for (input.BeginFrame(); !input.Touches().empty(); input.BeginFrame()) {
    phases.push_back(input.Touches().front().Phase);
  }
  return phases;
}

TEST(InputTest, GesturesQuickerThanAFrameLoseNoPhase) {
  Input input;
  input.Feed(TouchEvent{0, Began, {1, 1}});
  input.Feed(TouchEvent{0, Moved, {5, 1}});
  input.Feed(TouchEvent{0, Moved, {9, 1}});
  input.Feed(TouchEvent{0, Ended, {9, 1}});
  input.Feed(TouchEvent{0, Began, {2, 2}});
  input.Feed(TouchEvent{0, Ended, {2, 2}});

  // The two moves merge into one frame, while each Began and Ended gets a frame of its own: six
  // events, five frames.
  EXPECT_EQ(PlayOut(input), (std::vector{Began, Moved, Ended, Began, Ended}));
  EXPECT_EQ(input.PointerPosition(), glm::vec2(2, 2));
}

TEST(InputTest, FingersKeepTheirOrderAndLosingFocusCancelsThem) {
  Input input;
  input.Feed(TouchEvent{7, Began, {1, 1}});
  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentDown());

  input.Feed(TouchEvent{3, Began, {8, 8}});
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].Phase, Stationary);
  EXPECT_EQ(input.Touches()[1].FingerId, 3);
  EXPECT_FALSE(input.PointerWentDown());

  input.ReleaseAll();
  EXPECT_EQ(PlayOut(input), std::vector{Canceled});
}

TEST(InputTest, WheelPinchSpreadsTwoFingersAndGivesWayToARealOne) {
  Input input;
  input.Pinch({100, 100}, 3);
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_FALSE(input.PointerWentDown());
  const auto width = [&] { return input.Touches()[1].Position.x - input.Touches()[0].Position.x; };
  const float startWidth = width();

  for (int frame = 0; frame < 10; ++frame) input.BeginFrame();
  EXPECT_NEAR(width() / startWidth, 1.52, 0.02);

  input.Feed(TouchEvent{0, Began, {5, 5}});
  input.BeginFrame();
  // The made-up fingers first end in a frame of their own. The real touch, fed before that frame,
  // appears alone in the next one and counts as a fresh press.
  EXPECT_EQ(input.Touches()[1].Phase, Ended);
  input.BeginFrame();
  EXPECT_EQ(input.Touches().size(), 1u);
  EXPECT_TRUE(input.PointerWentDown());
}

TEST(InputTest, EachPressOfAKeyIsSeenInOneFrame) {
  Input input;
  for (const bool down : {true, false, true, false}) input.Feed(KeyEvent{Key::Escape, down});
  for (const bool expected : {true, true, false}) {
    input.BeginFrame();
    EXPECT_EQ(input.KeyWentDown(*KeyFromName("Escape")), expected);
  }
}

}  // namespace
}  // namespace tessary
