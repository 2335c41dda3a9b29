/*
 * Follows lifetime scopes through their start by comparing one text trace of everything that
 * happened. A root scope takes its queue from a shared script, constructs the entries and then
 * initializes them in turn; a scene's scope reads its own queue from the same script, through the
 * container. Scene changes go through the scope initializer, which needs the root built first. A
 * gate in the script lets tests hold a step open, or fail it, at a chosen moment.
 */
#include "foundation/motor/scene_manager.h"
#include "foundation/scopes/initializable_lifetime_scope.h"
#include "foundation/scopes/scope_initializer.h"
#include "platform/core/async/waits.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the scopes under test are made of, and what happened to them.
struct Script {
  std::vector<InitType> RootQueue, SceneQueue;
  std::string Steps;
  // Holds back every GatedStep until the test resolves or rejects it. It stays settled afterwards,
  // so later steps run straight into the same outcome.
  Promise<> Gate;
};

// The letter makes each step a type of its own, so one queue can hold several, and it marks the
// step's entries in the trace.
template <char Name>
struct Step : InitializationAdapter, IDisposable {
  explicit Step(Script& script) : script(script) { Note("new"); }
  void BeforeInitialize() override { Note("before"); }
  Task<> Initialize() override {
    Note("init");
    // Waiting a frame keeps the step open for a while, so a following step that started too early
    // would show up before this one's dispose.
    co_await NextFrame();
  }
  void Dispose() override { Note("dispose"); }
  void Note(const char* what) { script.Steps += fmt::format("{}{} ", what, Name); }

  Script& script;
};

struct GatedStep : Step<'G'> {
  using Step::Step;
  Task<> Initialize() override {
    // A rejected gate throws here, so "passed" is noted only after success.
    co_await script.Gate;
    Note("passed");
  }
};

struct Service {
  explicit Service(Script& script) : script(script) { script.Steps += "service "; }
  Task<> Prewarm() {
    script.Steps += "prewarm ";
    return NextFrame();
  }

  Script& script;
};

struct RootScope : InitializableLifetimeScope {
  RootScope() : InitializableLifetimeScope(Role::Root) {}
  void ConfigureLifetimeScope(ContainerBuilder& builder) override {
    builder.RegisterInstance(script);
    builder.Register<Service>();
    builder.Register<GameSceneManager>().As<ISceneManager>();
    builder.Register<ScopeInitializer>().As<IScopeInitializer>();
  }
  std::vector<InitType> InitializationQueue() const override { return script.RootQueue; }
  // Nothing resolves the returned promise. A child scope that waited for it would never start,
  // which is what the parent and child test relies on.
  Task<> AfterInitialization(Container*) override {
    script.Steps += "after ";
    return Promise<>(*this);
  }

  Script script;
};

struct SceneScope : InitializableLifetimeScope {
  std::vector<InitType> InitializationQueue() const override {
    // The script is registered in the root, so this shows that the scene's container can reach its
    // parent's registrations.
    return GetContainer().Resolve<Script>().SceneQueue;
  }
};

struct MisconfiguredScope : InitializableLifetimeScope {
  void ConfigureLifetimeScope(ContainerBuilder&) override {
    throw std::runtime_error("misconfigured");
  }
};

class ScopesTest : public WorldTest {
 protected:
  ScopesTest() {
    assets.Types().Add<SceneScope, MisconfiguredScope>();
    assets.AddText("scenes/Good", R"(<Scene><SceneScope Name="Scope"/></Scene>)");
    assets.AddText("scenes/Bad", R"(<Scene><MisconfiguredScope Name="Scope"/></Scene>)");
    assets.AddText("scenes/Bare", "<Scene/>");
  }

  Task<> Change(const char* scene) {
    // The initializer is resolved from the root's container, so the root is built first. Calling
    // this repeatedly is fine: the trace shows "after" once however many changes follow.
    root.Build();
    return root.GetContainer().Resolve<IScopeInitializer>().InitializeScope(scene);
  }

  // Must stay above the script reference, which binds to a member of this scope.
  RootScope& root = SceneObject::Create("Root").AddComponent<RootScope>();
  Script& script = root.script;
};

TEST_F(ScopesTest, TheWholeQueueIsConstructedAndThenInitializedInOrder) {
  script.RootQueue = {InitType::Init<Step<'A'>>(), InitType::Resolve<Service>(),
                      InitType::Init<Step<'B'>>()};
  root.Build();
  // Build itself constructs the whole queue, calling BeforeInitialize right after each step's
  // constructor, and runs into the first step until it waits for a frame. B is constructed but not
  // yet initialized.
  EXPECT_EQ(script.Steps, "newA beforeA service newB beforeB initA ");
  EXPECT_FALSE(root.Initialized());

  Await(root.WaitUntilInitialized());
  root.Object().Destroy();
  // Each step is disposed as soon as it is done, before the next begins, and destroying the root
  // adds no second dispose.
  EXPECT_EQ(script.Steps, "newA beforeA service newB beforeB initA disposeA initB disposeB after ");
}

TEST_F(ScopesTest, OnlyAParallelPrewarmStartsBeforeTheFirstStep) {
  script.RootQueue = {InitType::Init<Step<'A'>>(), InitType::Prewarm<Service>(false),
                      InitType::Prewarm<Service>(true)};
  root.Build();
  Await(root.WaitUntilInitialized());
  // One prewarm starts ahead of A, the other takes its turn after A is disposed. Both use the same
  // service, constructed once.
  EXPECT_EQ(script.Steps, "newA beforeA service prewarm initA disposeA prewarm after ");
}

TEST_F(ScopesTest, AChildWaitsForItsParentsQueueButNotForWhatComesAfter) {
  script.RootQueue = {InitType::Init<GatedStep>()};
  script.SceneQueue = {InitType::Init<Step<'C'>>()};
  const Task<> change = Change("Good");
  loop.Advance(1s);
  // While the root's step is held, the scene's step isn't even constructed.
  EXPECT_EQ(script.Steps, "newG beforeG ");
  EXPECT_TRUE(change.IsPending());

  script.Gate.Resolve();
  Await(change);
  EXPECT_EQ(script.Steps, "newG beforeG passedG disposeG after newC beforeC initC disposeC ");
  EXPECT_EQ(world.FindComponent<SceneScope>()->ParentScope(), &root);
}

TEST_F(ScopesTest, ASecondChangeIsRefusedWhileOneRuns) {
  const Task<> first = Change("Good");
  // The refused request still reports success, so the logged error is the only sign of it; the
  // first change carries on to its scene.
  EXPECT_TRUE(Change("Bare").Succeeded());
  Await(first);
  EXPECT_EQ(world.ActiveScene().Name(), "Good");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Can't initialize multiple scopes")));
}

TEST_F(ScopesTest, AFailedChangeFailsItsRequestAndTheNextIsAccepted) {
  script.SceneQueue = {InitType::Init<GatedStep>(), InitType::Init<Step<'B'>>()};
  script.Gate.Reject(std::runtime_error("no board"));
  // Four ways to fail: a step that throws, a scope that can't be configured, a scene without a
  // scope and a scene that doesn't exist. Each must reach the caller with its reason and leave the
  // initializer free for the next.
  for (const auto& [scene, reason] : {std::pair{"Good", "no board"},
                                      {"Bad", "misconfigured"},
                                      {"Bare", "no initializable scope"},
                                      {"Missing", "Missing"}}) {
    EXPECT_THAT([&] { Await(Change(scene)); },
                testing::ThrowsMessage<std::exception>(HasSubstr(reason)));
  }
  // B was constructed with the rest of the queue, but G's failure ends the queue before B is
  // initialized.
  EXPECT_EQ(script.Steps, "after newG beforeG newB beforeB ");
  EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("GatedStep of Scope failed: no board")));

  // The gate stays rejected, so the scene could not succeed with the gated step still in its
  // queue.
  script.SceneQueue.clear();
  Await(Change("Good"));
  EXPECT_TRUE(world.FindComponent<SceneScope>()->Initialized());
}

TEST_F(ScopesTest, AScopeThatGoesMidQueueStopsItsStepsAndCancelsTheChange) {
  script.SceneQueue = {InitType::Init<GatedStep>()};
  const Task<> change = Change("Good");
  loop.Advance(1s);
  // Loading another scene destroys the scope while its step waits. Resolving the gate afterwards
  // must not wake the step, so "passed" is missing below, and the change ends as canceled without
  // a logged error.
  assets.LoadScene("Bare");
  script.Gate.Resolve();
  loop.Advance(1s);

  EXPECT_TRUE(change.IsCanceled());
  EXPECT_EQ(script.Steps, "after newG beforeG ");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
