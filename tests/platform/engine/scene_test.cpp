/*
 * Checks the life of scene objects: the order of component hooks, destruction, loading of scenes,
 * and transforms. Probe writes each hook into one list shared by all probes, so a single
 * comparison covers the order across objects. A test can also plant a function to run inside a
 * hook, which is how it destroys objects or throws in the middle of a frame. Most tests empty the
 * list with Take, act, run a frame and compare what was written.
 */
#include "platform/core/async/waits.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no link to Component, so that FindComponents can be tested with an interface as well as with
// a component's own type.
class IMarked {
 public:
  virtual ~IMarked() = default;
};

// Writes each hook down, and then does what the test planted for it.
class Probe final : public Component, public IMarked {
 public:
  // Static, so it outlives a test; whoever compares it must first clear what earlier probes left
  // behind.
  static inline std::vector<std::string> Calls;
  static std::vector<std::string> Take() { return std::exchange(Calls, {}); }

  Task<> WaitLong() {
    co_await Delay(1s);
    Note("Resumed");
  }

  // Keyed by the bare hook name, such as "Update", without the object's name that the written note
  // carries.
  std::map<std::string, std::function<void()>> Planted;

 private:
  void Note(const std::string& hook) {
    // The note is written before the planted function runs, so the hook stays on record even if
    // that function throws or destroys the object.
    Calls.push_back(Object().Name() + "." + hook);
    if (Planted.contains(hook)) Planted[hook]();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

class SceneTest : public WorldTest {
 protected:
  SceneTest() { assets.Types().Add<Probe>(); }

  // A probe that has started, with nothing written down.
  Probe& Running(std::string name, SceneObject* parent = nullptr) {
    // One frame takes the new probe through waking, enabling and starting; Take then throws those
    // notes away, so that a test sees only what follows.
    Probe& probe = SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    loop.RunFrame();
    Probe::Take();
    return probe;
  }
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyWhileActiveInTheHierarchy) {
  Probe::Take();
  SceneObject& root = Build(R"(<Object Active="false"><Probe Name="A"/></Object>)");
  loop.RunFrame();
  // Under an inactive parent not even Awake runs; it waits for the first activation.
  EXPECT_THAT(Probe::Take(), IsEmpty());

  root.SetActive(true);
  loop.RunFrame();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Awake", "A.Enable", "A.Start", "A.Update", "A.Late"));

  root.SetActive(false);
  loop.RunFrame();
  root.SetActive(true);
  loop.RunFrame();
  root.Destroy();
  loop.RunFrame();
  // Awake and Start do not come again on the second activation, and destroying an active object
  // disables it first.
  EXPECT_THAT(Probe::Take(),
              ElementsAre("A.Disable", "A.Enable", "A.Update", "A.Late", "A.Disable", "A.Destroy"));
}

TEST_F(SceneTest, ADisabledComponentWakesButDoesNotStart) {
  Probe::Take();
  Build(R"(<Probe Name="A" Enabled="false"/>)");
  loop.RunFrame();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Awake"));
}

// The parent destroys itself in its own Update, and the child's Disable asks for the same again.
// Every Disable comes before the first Destroy, parent before child, and the second request adds
// no calls. The child's handle still holds during the parent's Destroy. Other, next in line, goes
// on with its frame.
TEST_F(SceneTest, DestroyingFromInsideAHookEndsHandlesAndTasksButNotTheFrame) {
  Probe& parent = Running("Parent");
  Probe& child = Running("Child", &parent.Object());
  Running("Other");
  const Handle<Probe> handle = child;
  child.WaitLong().Forget();
  parent.Planted["Update"] = [&] { parent.Object().Destroy(); };
  parent.Planted["Destroy"] = [&] { EXPECT_TRUE(handle); };
  child.Planted["Disable"] = [&] { parent.Object().Destroy(); };

  loop.RunFrame();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Parent.Update", "Parent.Disable", "Child.Disable", "Parent.Destroy",
                          "Child.Destroy", "Other.Update", "Other.Late"));
  EXPECT_FALSE(handle);
  // Two seconds outlast the one-second wait, so the task would have written its note had it
  // survived. Other keeps writing meanwhile, hence no check for an empty list.
  loop.Advance(2s);
  EXPECT_THAT(Probe::Take(), testing::Not(testing::Contains("Child.Resumed")));
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
  Probe& first = Running("A");
  Running("B");
  first.Planted["Update"] = [] { throw std::runtime_error("boom"); };
  loop.RunFrame();
  // A still gets its LateUpdate after throwing in Update: one failure costs neither the component
  // nor the rest of the frame.
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Update", "B.Update", "A.Late", "B.Late"));
  EXPECT_TRUE(log.Contains("Probe on /A"));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButKeptObjectsAndAnAdditiveOneJoins) {
  assets.AddText("scenes/First", R"(<Scene><Probe Name="Gone"/><Probe Name="Kept"/></Scene>)");
  assets.AddText("scenes/Second", R"(<Scene><Probe Name="New"/></Scene>)");
  assets.AddText("scenes/Broken", R"(<Scene><Nonsense Name="X"/></Scene>)");
  const Handle<Scene> first = assets.LoadScene("First");
  world.FindObject("Kept")->KeepAcrossScenes();
  // A load that fails must leave the present scene standing, so the new one has to be read before
  // the old one goes.
  EXPECT_THROW(assets.LoadScene("Broken"), AssetError);
  EXPECT_TRUE(first);

  Probe::Take();
  assets.LoadScene("Second");
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Gone.Disable", "Gone.Destroy", "New.Awake", "New.Enable"));
  EXPECT_FALSE(first);

  Await(assets.LoadSceneAsync("First", LoadMode::Additive));
  EXPECT_EQ(world.ActiveScene().Name(), "Second");
  // Kept and New, plus the Gone and Kept of the scene loaded again, make four. Unloading that
  // scene takes only its own two and leaves the older Kept.
  EXPECT_EQ(world.FindComponents<IMarked>().size(), 4u);
  world.UnloadScene(*world.FindScene("First"));
  EXPECT_EQ(world.FindComponents<IMarked>().size(), 2u);
}

TEST_F(SceneTest, QuittingFirstBlursAndPausesSoThatEveryoneSaves) {
  Running("A");
  world.Quit();
  // The second call adds nothing: each hook is expected once.
  world.Quit();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Blur", "A.Pause", "A.Quit"));
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndWorldValuesFollowEveryAncestor) {
  SceneObject& root = Build(R"(
    <Object Size="200 100">
      <Object Name="Bar" Anchor="Top" Size="* 20" Margin="10 5">
        <Object Name="Dot" Anchor="Right" Size="4" Position="0 0 -1"/>
      </Object>
    </Object>)");
  const RectTransform& bar = root.Find("Bar")->GetTransform();
  const RectTransform& dot = root.Find("Bar/Dot")->GetTransform();
  // The parent spans -100 to 100 by -50 to 50. Margins of 10 leave x from -90 to 90; a margin of 5
  // puts the top at 45, and the height of 20 puts the foot at 25.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-90, 25}, {90, 45}}));
  EXPECT_EQ(dot.Position(), Vec3(90, 35, -1));

  root.GetTransform().SetSize({400, 100});
  root.GetTransform().SetLocalScale(2);
  // Widening the root moves Bar's right edge to 200 - 10 = 190, and the scale doubles it to 380.
  // Height goes from 35 to 70, while depth is not scaled.
  EXPECT_EQ(dot.Position(), Vec3(380, 70, -1));
}

TEST_F(SceneTest, AnObjectCanKeepItsPlaceInTheWorldUnderANewParent) {
  SceneObject& parent = Build(R"(<Object Position="10 20 3" Rotation="90" Scale="2"/>)");
  SceneObject& child = Build(R"(<Object Position="5 5" Size="8 6"/>)");
  child.SetParent(&parent, Keep::World);
  EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(5, 5, 0)), 1e-4);
  EXPECT_EQ(child.GetTransform().WorldScale(), Vec2(1));
  EXPECT_EQ(child.GetTransform().Rotation(), 0);
  // An object cannot go below its own child, as that would close the hierarchy into a ring.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, OnlyRealChangesCountAsRevisions) {
  RectTransform& transform = Running("A").GetTransform();
  const auto before = World::Revision();
  // Both calls set the value that is already there, which must not count as a change.
  transform.SetLocalScale(1);
  transform.SetSizeDelta({0, 0});
  loop.RunFrame();
  EXPECT_EQ(World::Revision(), before);
  transform.SetLocalScale(2);
  EXPECT_NE(World::Revision(), before);
}

}  // namespace
}  // namespace tessary
