/*
 * Runs the foundation's motor pieces in a simulated world, where frames, focus and pause happen
 * when a test asks for them. One group of tests follows signals and running work: engine events,
 * the online services' start and keyed routines. The other builds objects from text assets:
 * singletons, asset maps and component references. Those tests register the type and add its text
 * before the object is first created, since creation looks both up.
 */
#include "foundation/factories/asset_factory.h"
#include "foundation/motor/motor_events_provider.h"
#include "foundation/motor/motor_services.h"
#include "foundation/motor/routine_runner.h"
#include "foundation/objects/asset_map.h"
#include "foundation/objects/singleton.h"
#include "platform/core/async/waits.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MotorTest = WorldTest;

TEST_F(MotorTest, TheProviderPassesOnFramesPauseAndFocus) {
  MotorEventsProvider motor;
  std::vector<std::string> heard;
  const auto hear = [&](const auto& event, const char* name) {
    event.Subscribe(owner, [&heard, name](auto value) {
      // The pause and focus events carry a bool, the frame events a duration; the branch is chosen
      // at compile time because count() doesn't exist on a bool.
      if constexpr (std::same_as<decltype(value), bool>) {
        heard.push_back(Format("{0} {1}", name, value));
      } else {
        heard.push_back(Format("{0} {1:F3}", name, value.count()));
      }
    });
  };
  // The subscriptions are deliberately not in the expected order, so the order heard below comes
  // from the frame itself and not from who subscribed first.
  hear(motor.OnLateUpdate, "late");
  hear(motor.OnUpdate, "update");
  hear(motor.OnFixedUpdate, "fixed");
  hear(motor.OnApplicationPauseChanged, "pause");
  hear(motor.OnApplicationFocusChanged, "focus");

  // A frame of 30 ms has room for one fixed step of 20 ms, which runs before the update; update
  // and late update both get the full 30 ms.
  loop.RunFrame(30ms);
  world.SetFocus(false);
  world.SetPaused(true);
  EXPECT_THAT(
      heard, ElementsAre("fixed 0.020", "update 0.030", "late 0.030", "focus False", "pause True"));
}

TEST_F(MotorTest, TheOnlineServicesCanBeTriedAgainAfterAFailure) {
  MotorServices services;
  // Just the first attempt fails. The state must fall back to Uninitialized, so that the second
  // Initialize makes a new attempt instead of handing back the old failure.
  OnlineServices::Current().FailNextAttempts(1);
  EXPECT_THROW(Await(services.Initialize()), std::runtime_error);
  EXPECT_EQ(services.State(), ServicesInitializationState::Uninitialized);
  Await(services.Initialize());
  EXPECT_EQ(services.State(), ServicesInitializationState::Initialized);
}

TEST_F(MotorTest, RoutinesRunUntilTheirKeyIsTakenOrAllAreStopped) {
  std::string finished;
  const auto routine = [&](char name) {
    // The continuation is tied to the routine's own owner, so stopping the routine within its
    // second keeps its letter out of the finished string.
    return [&, name](Owner& own) { return Delay(1s).Then(own, [&, name] { finished += name; }); };
  };
  RoutineRunner::Run(routine('a'), "key");
  // Taking the key stops "a" before its second is up, so only "b" gets to finish.
  const Handle<Owner> second = RoutineRunner::Run(routine('b'), "key");
  loop.Advance(2s);
  // By now "b" is done and its handle is empty, yet the key still counts as running until StopAll
  // clears it.
  EXPECT_FALSE(second);
  EXPECT_TRUE(RoutineRunner::IsRunning("key"));

  // A routine without a key can't be displaced by another, but StopAll reaches it too: "c" never
  // finishes.
  RoutineRunner::Run(routine('c'));
  RoutineRunner::StopAll();
  loop.Advance(2s);
  EXPECT_EQ(finished, "b");
  EXPECT_FALSE(RoutineRunner::IsRunning("key"));
}

struct Jukebox : Singleton<Jukebox> {};

TEST_F(MotorTest, ASingletonComesFromItsTemplateOnceAndTurnsCopiesAway) {
  // With neither type nor template known, the call throws. The failure isn't remembered, as the
  // same call succeeds once both are added.
  EXPECT_THROW(Jukebox::Instance(), SingletonException);
  assets.Types().Add<Jukebox>();
  assets.AddText("Jukebox", "<Jukebox/>");
  assets.AddText("scenes/Other", R"(<Scene><Jukebox Name="Copy"/></Scene>)");

  Jukebox* const first = Jukebox::Instance();
  // The scene brings a copy of its own, which must be gone after loading, while the first instance
  // outlives the scene change.
  assets.LoadScene("Other");
  EXPECT_THAT(world.FindComponents<Jukebox>(), ElementsAre(first));
  EXPECT_EQ(Jukebox::Instance()->Object().Name(), "Core-Jukebox");

  first->Object().Destroy();
  // Once destroyed, the singleton isn't built again from its template; callers get null.
  EXPECT_EQ(Jukebox::Instance(), nullptr);
}

struct PriceMap : AssetMap<int> {};

struct PriceMapFactory : AssetFactory<PriceMap> {
  // The key must match the name under which the test adds the asset's text.
  std::vector<std::string> Keys() const override { return {"Prices"}; }
};

TEST_F(MotorTest, AnAssetMapKeepsTheFirstOfTwoEqualKeys) {
  assets.Types().Add<PriceMap>();
  assets.AddText(
      "Prices",
      R"(<PriceMap><Items><Item Key="hint" Value="5"/><Item Key="hint" Value="9"/></Items></PriceMap>)");
  const Handle<PriceMap> prices = PriceMapFactory().Create();
  // The second "hint" is dropped with a logged error, not an exception, and an unknown key gives
  // the value type's zero.
  EXPECT_EQ(prices->GetValue("hint"), 5);
  EXPECT_EQ(prices->GetValue("swap"), 0);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Argument Exception")));
}

struct Marker : Component {};

TEST_F(MotorTest, AComponentReferenceInstantiatesLaterUnlessItsParentGoes) {
  assets.Types().Add<Marker>();
  assets.AddText("Pin", "<Marker/>");
  const auto reference = ComponentReference<Marker>::Parse("Pin");
  SceneObject& parent = SceneObject::Create("Parent");
  parent.GetTransform().SetPosition(Vec2{10, 10});

  const Handle<Marker> marker = Await(reference.InstantiateAsync(SpawnPose{{3, 4, 0}, 0, parent}));
  EXPECT_EQ(marker->Object().Parent(), &parent);
  // The pose is taken as it is: the parent's (10, 10) is not added to it.
  EXPECT_EQ(marker->GetTransform().Position(), Vec3(3, 4, 0));
  // The loaded asset is the template, which stays inactive; only instances come alive.
  EXPECT_FALSE(Await(reference.LoadAssetAsync())->IsActiveAndEnabled());

  const auto orphan = reference.InstantiateAsync(&parent);
  // The parent goes before the instance has arrived, so the request ends as canceled instead of
  // leaving a marker without its parent.
  parent.Destroy();
  EXPECT_THROW(Await(orphan), OperationCanceled);
}

}  // namespace
}  // namespace tessary
