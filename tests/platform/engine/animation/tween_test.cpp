#include "platform/engine/animation/tween.h"

#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Easing, EveryEaseRunsFromRestToRestWithoutAJump) {
  for (const Ease ease : kEnumValues<Ease>) {
    const Easing easing(ease);
    EXPECT_EQ(easing(0), 0) << EnumName(ease);
    EXPECT_EQ(easing(1), 1) << EnumName(ease);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(easing(i / 1000.0f), easing((i + 1) / 1000.0f), 0.05) << EnumName(ease) << i;
    }
  }
}

TEST(Easing, HasTheStandardShapes) {
  const std::tuple<Easing, float, float> cases[] = {
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::OutBack, 0.5f, 1.0877f},
      {{Ease::InBack, 0.5f}, 0.2f, -0.008f},
      {{Ease::OutElastic, 0.01f, 0.25f}, 0.125f, 1.4204f},
      {Ease::OutBounce, 0.5f, 0.7656f},
      {AnimationCurve::Parse("0 0 0.5; 2 1 0.5"), 0.25f, 0.25f},
      {AnimationCurve::Parse("0 0; 0.5 2; 1 1;"), 0.25f, 1},
  };
  for (const auto& [easing, time, progress] : cases) EXPECT_NEAR(easing(time), progress, 1e-3);
  EXPECT_THROW(AnimationCurve::Parse("0 0; 1 x"), std::invalid_argument);
}

class TweenTest : public WorldTest {
 protected:
  float X() const { return transform.LocalPosition().x; }
  Tween MoveX(float to, Seconds duration) {
    return Tween::LocalMove(object, Axis::X, to, duration).With(Ease::Linear);
  }
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  SceneObject& object = SceneObject::Create("Tile");
  RectTransform& transform = object.GetTransform();
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndResumesWhoeverAwaitsIt) {
  const Task<> task = [](Tween tween) -> Task<> { co_await tween; }(MoveX(30, 1s).After(0.5s));
  loop.Advance(0.25s);
  transform.SetLocalPosition(Vec2{10, 7});
  loop.Advance(0.75s);
  EXPECT_NEAR(X(), 20, 1e-3);
  EXPECT_TRUE(task.IsPending());
  loop.Advance(0.5s);
  EXPECT_EQ(transform.LocalPosition(), Vec3(30, 7, 0));
  EXPECT_TRUE(task.Succeeded());
}

TEST_F(TweenTest, KillingStopsWhereItStandsAndCompletingJumpsToTheEnd) {
  const Tween killed = MoveX(10, 1s).OnComplete(owner, Note("first")).OnEnd(owner, Note("ended"));
  const Task<> wait = killed.Finished();
  loop.Advance(0.5s);
  Tween::KillAll(transform);
  loop.Advance(1s);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_TRUE(wait.Succeeded());

  MoveX(10, 1s).OnComplete(owner, Note("second"));
  Tween::CompleteAll(object);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("ended", "second"));
}

TEST_F(TweenTest, CompletingEverythingEndsTheTweensOfEveryTarget) {
  auto& group = object.AddComponent<CanvasGroup>();
  Tween::Fade(group, 0, 2s).OnComplete(owner, Note("faded"));
  MoveX(10, 1s).After(1s).OnComplete(owner, Note("moved"));
  loop.Advance(0.5s);
  Tween::CompleteEverything();
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, UnorderedElementsAre("faded", "moved"));
  EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, KillingOneComponentsTweensLeavesTheOthers) {
  auto& group = object.AddComponent<CanvasGroup>();
  const Tween fade = Tween::Fade(group, 0, 1s);
  const Tween move = MoveX(10, 1s);
  Tween::KillAll(transform);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  Tween::KillAll(object);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromInsideItsOwnCallback) {
  const Task<> cutShort = MoveX(10, 1s).OnComplete(owner, Note("late")).Finished();
  const Task<> destroyer =
      Tween::Scale(object, 2.0f, 0.5s).OnComplete(owner, [&] { object.Destroy(); }).Finished();
  loop.Advance(2s);
  EXPECT_TRUE(cutShort.IsCanceled());
  EXPECT_TRUE(destroyer.Succeeded());
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(TweenTest, AFailingPainterEndsOnlyItsOwnTween) {
  const Tween broken = Tween::Value(owner, 0, 9, 1s, [](int) { throw std::runtime_error("no"); });
  MoveX(10, 1s);
  loop.Advance(1s);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStands) {
  loop.SetTimeScale(0);
  MoveX(10, 1s);
  Tween::DelayedCall(owner, 0.5s, Note("called"));
  loop.Advance(1s);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(TweenTest, ASequenceChainsJoinsAndCallsInOrderHoweverLongTheFrames) {
  for (const Seconds frame : {MainLoop::kFrame, Seconds(10)}) {
    transform.SetLocalPosition(Vec2{0});
    notes.clear();
    const auto noteX = [&] { notes.push_back(fmt::to_string(X())); };
    const Tween sequence = Sequence(owner)
                               .Append(MoveX(10, 1s))
                               .Join(Tween::Scale(object, 2.0f, 1s).After(0.5s))
                               .Call(noteX)
                               .Wait(0.5s)
                               .Append(MoveX(4, 1s))
                               .Call(noteX)
                               .Loops(2);
    EXPECT_EQ(sequence.Duration(), 6s);
    loop.Advance(6s, frame);
    EXPECT_THAT(notes, ElementsAre("10", "4", "10", "4"));
    EXPECT_FALSE(sequence.IsActive());
  }
}

TEST_F(TweenTest, AYoyoRetracesItsStepsUntilItsTargetsTweensAreKilled) {
  const Tween sequence = Sequence(owner)
                             .Append(MoveX(10, 1s))
                             .Append(MoveX(30, 1s))
                             .Loops(Tween::kForever, LoopType::Yoyo);
  for (const float expected : {10, 30, 10, 0, 10}) {
    loop.Advance(1s);
    EXPECT_NEAR(X(), expected, 1e-3);
  }
  Tween::KillAll(object);
  loop.Advance(1s);
  EXPECT_NEAR(X(), 10, 1e-3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, PunchesAndShakesReturnToRestAndAJumpArcsToItsEnd) {
  Tween::PunchScale(object, Vec2{0.5f}, 1s, {.Vibrato = 1});
  Tween::Shake(object, 3, 1s, {.Vibrato = 2});
  loop.Advance(0.5s);
  EXPECT_NEAR(transform.LocalScale().x, 1.5f, 1e-3);
  EXPECT_NEAR(glm::length(transform.LocalPosition()), 3, 1e-3);
  loop.Advance(0.5s);
  EXPECT_EQ(transform.LocalScale(), Vec2{1});
  EXPECT_EQ(transform.LocalPosition(), Vec3{0});

  Tween::Jump(object, {8, 2}, 5, 1, 1s);
  loop.Advance(0.5s);
  EXPECT_NEAR(transform.Position().y, 6, 1e-3);
  loop.Advance(0.5s);
  EXPECT_EQ(transform.Position(), Vec3(8, 2, 0));
}

TEST_F(TweenTest, AShakeDiesDownUnlessToldToKeepItsStrength) {
  // Three swings in a second: the middle of the last one.
  for (const auto& [fadeOut, reach] : {std::pair{true, 1.0f}, std::pair{false, 3.0f}}) {
    Tween::Shake(object, 3, 1s, {.Vibrato = 4, .FadeOut = fadeOut});
    loop.Advance(2.5s / 3);
    EXPECT_NEAR(glm::length(transform.LocalPosition()), reach, 1e-3) << fadeOut;
    loop.Advance(0.5s);
    EXPECT_EQ(transform.LocalPosition(), Vec3{0});
  }
}

}  // namespace
}  // namespace tessary
