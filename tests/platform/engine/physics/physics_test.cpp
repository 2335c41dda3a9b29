/*
 * Runs bodies, colliders and triggers through the game loop and checks where the ball ends up.
 * Each test builds a stage with its own PhysicsSpace2D, lets time pass with Advance or RunFrame,
 * and reads the transform or the velocity. Exact values appear only where nothing moves; the rest
 * are bounds or tolerances, because the simulation goes in fixed steps.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_space.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() { RegisterPhysicsTypes(assets.Types()); }

  // A ball above a floor, both below one space.
  SceneObject& Stage(const std::string& ball, const std::string& extra = "") {
    // The ball's text goes in ahead of its collider, and extra objects after the floor. The floor
    // is 20 high and centred on 0, so its top is at 10 and a resting ball of radius 20 has its
    // centre at 30.
    return Build(R"(<Object><PhysicsSpace2D Gravity="0 -1000"/>
        <Object Name="Ball" Position="0 300">)" +
                 ball + R"(<CircleCollider2D Radius="20"/></Object>
        <Object Name="Floor" Position="0 0"><BoxCollider2D Size="1000 20"/></Object>)" +
                 extra + "</Object>");
  }

  float Height(SceneObject& root, std::string_view name) {
    return root.Find(name)->GetTransform().Position().y;
  }
  RigidBody2D& Body(SceneObject& root) {
    return root.Find("Ball")->RequireComponent<RigidBody2D>();
  }
};

TEST_F(PhysicsTest, AKinematicBodyStaysUntilItIsMadeDynamicThenFallsAndRestsOnTheFloor) {
  SceneObject& root = Stage(R"(<RigidBody2D BodyType="Kinematic" GravityScale="1"/>)");
  loop.Advance(1s);
  EXPECT_FLOAT_EQ(Height(root, "Ball"), 300);

  Body(root).SetBodyType(BodyType2D::Dynamic);
  loop.Advance(0.2s);
  EXPECT_LT(Height(root, "Ball"), 300);
  EXPECT_LT(Body(root).Velocity().y, 0);
  loop.Advance(3s);
  EXPECT_NEAR(Height(root, "Ball"), 30, 2);  // Half the floor and the radius.
}

TEST_F(PhysicsTest, GravityScaleSpeedsTheFall) {
  SceneObject& slow = Stage(R"(<RigidBody2D GravityScale="1"/>)");
  SceneObject& fast = Stage(R"(<RigidBody2D GravityScale="3"/>)");
  loop.Advance(0.2s);
  // In 0.2 s the slow ball drops about 1000 * 0.04 / 2 = 20 and the fast one 60. The gap of 40
  // leaves a wide margin over the 20 asked for.
  EXPECT_LT(Height(fast, "Ball"), Height(slow, "Ball") - 20);
}

TEST_F(PhysicsTest, AnImpulseChangesTheSpeedByItOverTheMass) {
  SceneObject& root = Stage(R"(<RigidBody2D GravityScale="0" Mass="2"/>)");
  loop.Advance(0.1s);
  Body(root).AddImpulse({400, 1000});
  // The speed changes at once, with no step in between: 400 / 2 = 200 and 1000 / 2 = 500. Gravity
  // is off, so nothing else adds to it.
  EXPECT_NEAR(Body(root).Velocity().x, 200, 0.5);
  EXPECT_NEAR(Body(root).Velocity().y, 500, 0.5);
}

TEST_F(PhysicsTest, ABouncyMaterialBouncesAndASwappedDullOneSettles) {
  SceneObject& root = Stage(R"(<RigidBody2D/>)");
  auto bouncy = std::make_shared<PhysicsMaterial2D>();
  bouncy->SetBounciness(0.9f);
  Body(root).SetMaterial(bouncy);
  float highest = 0;
  bool fell = false;
  for (int i = 0; i < 120; ++i) {
    loop.RunFrame();
    // Heights count only once the ball has been near the floor; otherwise its starting height of
    // 300 would pass for a bounce.
    if (Height(root, "Ball") < 60) fell = true;
    if (fell) highest = std::max(highest, Height(root, "Ball"));
  }
  // A bounciness of 0.9 returns 0.81 of the height fallen: 0.81 * 270 + 30 is about 249, so 150
  // allows for losses.
  EXPECT_GT(highest, 150);  // It came back up most of the way.

  Body(root).SetMaterial(std::make_shared<PhysicsMaterial2D>());
  loop.Advance(4s);
  EXPECT_NEAR(Height(root, "Ball"), 30, 2);
  EXPECT_NEAR(glm::length(Body(root).Velocity()), 0, 1);
}

TEST_F(PhysicsTest, ATriggerLetsTheBodyThroughAndReportsItOnceUntilItIsArmedAgain) {
  SceneObject& root = Stage(R"(<RigidBody2D/>)", R"(
      <Object Name="Gate" Position="0 150"><BoxCollider2D IsTrigger="true" Size="200 10"/></Object>)");
  auto& gate = root.Find("Gate")->RequireComponent<BoxCollider2D>();
  int entered = 0;
  gate.TriggerEntered.Subscribe(owner, [&](Collider2D& other) {
    EXPECT_EQ(other.Object().Name(), "Ball");
    ++entered;
    // The gate is switched off from inside its own event, so reporting a contact has to bear a
    // collider changing under it.
    gate.SetEnabled(false);
  });
  int hits = 0;
  root.Find("Floor")->RequireComponent<BoxCollider2D>().CollisionEntered.Subscribe(
      owner, [&](Collider2D&) { ++hits; });
  loop.Advance(2s);
  EXPECT_EQ(entered, 1);
  EXPECT_GE(hits, 1);
  EXPECT_NEAR(Height(root, "Ball"), 30, 2);  // Not stopped by the trigger.
}

TEST_F(PhysicsTest, TheWaitForAStepResumesOncePerFixedStep) {
  auto steps = std::make_shared<int>(0);
  // The counter is passed as an argument, not captured: arguments are copied into the coroutine's
  // frame, whereas the lambda itself is gone after this statement. Shared ownership keeps the
  // count alive, since the endless loop may outlast the test's body.
  [](std::shared_ptr<int> count) -> Task<> {
    for (;;) {
      co_await NextPhysicsStep();
      ++*count;
    }
  }(steps)
                                        .Forget();
  loop.Advance(1s);
  EXPECT_NEAR(*steps, 1.0 / PhysicsSpace2D::StepLength().count(), 2);
}

TEST_F(PhysicsTest, ABodyMovedByCodeIsPutThereAndAnEndedSpaceLeavesItsBodiesAlone) {
  SceneObject& root = Stage(R"(<RigidBody2D BodyType="Kinematic"/>)");
  loop.RunFrame();
  root.Find("Ball")->GetTransform().SetPosition(Vec2{100, 500});
  Body(root).SetBodyType(BodyType2D::Dynamic);
  loop.Advance(0.1s);
  EXPECT_NEAR(root.Find("Ball")->GetTransform().Position().x, 100, 1);
  // A fall of 0.1 s costs only a few units from 500. A body that had kept its old place at 300
  // would fail here.
  EXPECT_GT(Height(root, "Ball"), 450);

  root.GetComponent<PhysicsSpace2D>()->Destroy();
  loop.Advance(0.5s);
  Body(root).AddImpulse({10, 10});  // Nothing happens, and nothing breaks.
  // The bodies are destroyed after their space, the opposite of the usual order, and must not
  // reach back into it.
  root.Destroy();
  loop.RunFrame();
}

}  // namespace
}  // namespace tessary
