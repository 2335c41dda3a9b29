// The coin-drop board on its own: the coin falls by the physics and lands once, in the first slot
// that it enters.
#include "features/social/arcade/arcade_configurator.h"
#include "features/social/arcade/coin_drop_slot.h"
#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/coin_object.h"
#include "framework/quenby/actions/action.h"
#include "platform/engine/physics/physics_space.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/support/world_test.h"

namespace tessary::social {
namespace {

// Notes which slot a coin landed in. The list is static because the actions are built from the
// markup and the test holds no pointer to them; the fixture clears it, or landings of an earlier
// test would be counted.
class RecordLandingAction final : public quenby::ControllerAction<> {
 public:
  static inline std::vector<std::string> Landings;
  // Binds the Slot attribute of the markup to the field, which is how each catch gets its own
  // label.
  void Describe(Fields& f) override { f("Slot", _slot); }

 private:
  Task<> Execute(quenby::Context) override {
    Landings.push_back(_slot);
    return {};
  }
  std::string _slot;
};

class CoinDropTest : public WorldTest {
 protected:
  CoinDropTest() {
    // Types have to be known before any markup that names them is built.
    RegisterPhysicsTypes(assets.Types());
    RegisterArcadeTypes(assets.Types());
    assets.Types().Add<RecordLandingAction>();
    RecordLandingAction::Landings.clear();
    // A kinematic body ignores gravity, so the coin hangs between the borders until it is dropped.
    assets.AddText("TestCoin", R"(<CoinObject RigidBody2D=".">
        <RigidBody2D BodyType="Kinematic"/><CircleCollider2D Radius="5"/></CoinObject>)");
  }

  // Two catches above each other, so that a falling coin passes through the upper into the lower.
  CoinDropSystem& Board() {
    // The coin starts at height 300 within 2 units of the middle, so it falls through the catches
    // at 100 and 0, both 10 in radius. The floor's top is at -90, and a coin of radius 5 comes to
    // rest with its centre near -85.
    SceneObject& root = Build(R"(<Object><PhysicsSpace2D Gravity="0 -1000"/>
        <CoinDropSystem CoinDropSlots="Upper, Lower" CoinTemplate="@TestCoin" CoinParent="Start"
                        DropBorderLeft="Left" DropBorderRight="Right" GravityScale="1"
                        PushIfSlowForSeconds="1" PushStrength="600"/>
        <Object Name="Start" Size="0" Position="0 300"/>
        <Object Name="Left" Size="0" Position="-2 300"/><Object Name="Right" Size="0" Position="2 300"/>
        <Object Name="Upper"><CoinDropSlot Collider="UpperCatch">
            <LandedInSlotAction><RecordLandingAction Slot="upper"/></LandedInSlotAction></CoinDropSlot>
          <Object Name="UpperCatch" Size="0" Position="0 100"><CircleCollider2D IsTrigger="true" Radius="10"/></Object>
        </Object>
        <Object Name="Lower"><CoinDropSlot Collider="LowerCatch">
            <LandedInSlotAction><RecordLandingAction Slot="lower"/></LandedInSlotAction></CoinDropSlot>
          <Object Name="LowerCatch" Size="0" Position="0 0"><CircleCollider2D IsTrigger="true" Radius="10"/></Object>
        </Object>
        <Object Name="Floor" Size="0" Position="0 -100"><BoxCollider2D Size="400 20"/></Object>
        <Object Name="WallLeft" Size="0" Position="-100 200"><BoxCollider2D Size="20 800"/></Object>
        <Object Name="WallRight" Size="0" Position="100 200"><BoxCollider2D Size="20 800"/></Object>
      </Object>)");
    return root.RequireComponent<CoinDropSystem>();
  }

  // Gives default models; a count other than the board's 2 slots is used on purpose to test the
  // mismatch.
  static std::vector<std::shared_ptr<CoinDropSlotModel>> Models(int count) {
    std::vector<std::shared_ptr<CoinDropSlotModel>> models;
    for (int i = 0; i < count; ++i) models.push_back(std::make_shared<CoinDropSlotModel>());
    return models;
  }
};

TEST_F(CoinDropTest, ACoinThatFallsThroughTwoSlotsLandsOnlyInTheFirst) {
  CoinDropSystem& board = Board();
  board.Setup(Models(2));
  loop.Advance(1s);
  // Taken before the drop, as the height from which the fall is measured. From 300 to about -85 is
  // some 385 units, more than the 300 asked for below.
  const float hanging = board.Coin()->GetTransform().Position().y;
  EXPECT_NEAR(board.Coin()->GetTransform().Position().x, 0, 2.5);  // Sliding between the borders.
  board.DropCoin();
  board.DropCoin();  // A second tap drops nothing more.
  loop.Advance(3s);
  EXPECT_LT(board.Coin()->GetTransform().Position().y, hanging - 300);
  EXPECT_THAT(RecordLandingAction::Landings, testing::ElementsAre("upper"));

  // The next coin may land again; the slot that it took is armed again by the set-up.
  board.Setup(Models(2));
  loop.Advance(1s);
  board.DropCoin();
  loop.Advance(3s);
  EXPECT_THAT(RecordLandingAction::Landings, testing::ElementsAre("upper", "upper"));
}

// Three models for two slots are logged as an error, yet the set-up goes on and the second slot
// still gets its model.
TEST_F(CoinDropTest, AListOfTheWrongSizeIsLoggedAndTheSlotsGetWhatThereIs) {
  CoinDropSystem& board = Board();
  board.Setup(Models(3));
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(
                                "CoinDrop reward list must be of size 2. Currently of size 3")));
  EXPECT_TRUE(board.Slots()[1]->Model());
}

TEST_F(CoinDropTest, ACoinThatRestsTooLongIsPushedUpward) {
  CoinDropSystem& board = Board();
  board.Setup(Models(2));
  loop.Advance(0.5s);
  board.DropCoin();
  loop.Advance(3s);  // At rest on the floor.
  const float resting = board.Coin()->GetTransform().Position().y;
  float highest = resting;
  // Follows the height frame by frame, because a push is short and a single reading at the end
  // could miss its peak. The window has to be long enough for the second of slowness that comes
  // before a push.
  for (int i = 0; i < 240; ++i) {
    loop.RunFrame();
    highest = std::max(highest, board.Coin()->GetTransform().Position().y);
  }
  EXPECT_GT(highest, resting + 40);
  board.DisableApplyForce();
  // A push may be under way when pushing is switched off, so the coin gets time to come down
  // before its height is taken. The frames after that show that no further push follows.
  loop.Advance(4s);
  const float settled = board.Coin()->GetTransform().Position().y;
  for (int i = 0; i < 120; ++i) loop.RunFrame();
  EXPECT_NEAR(board.Coin()->GetTransform().Position().y, settled, 1);
}

}  // namespace
}  // namespace tessary::social
