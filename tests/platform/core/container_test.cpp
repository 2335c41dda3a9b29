/*
 * Builds containers from small recording types and checks what they construct, share, refuse and
 * dispose. Part appends its letter to a shared Trace when constructed and a tilde with the letter
 * when disposed, so one string shows the order of both. The fixture registers that Trace as an
 * instance, which is how the constructors receive it.
 */
#include "platform/core/container/container.h"

#include "platform/core/async/waits.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Trace {
  std::string Text;
};

struct INamed {
  virtual ~INamed() = default;
  virtual char Name() const = 0;
};

template <char kName>
struct Part : Owner, INamed, IDisposable {
  explicit Part(Trace& trace) : Log(trace) { Log.Text += kName; }
  char Name() const override { return kName; }
  void Dispose() override { Log.Text += {'~', kName}; }

  // The mark is added only after a second of loop time, so its absence shows that the task never
  // resumed.
  Task<> Work() {
    co_await Delay(1s);
    Log.Text += '!';
  }

  Trace& Log;
};

// Left incomplete and never registered: a constructor that takes it by pointer receives null.
struct Unregistered;

struct Whole : Part<'w'> {
  Whole(Part<'b'>&, const Part<'a'>&, Trace& trace, Unregistered* absent, All<INamed> named)
      : Part(trace), Absent(absent), Named(std::move(named)) {}

  Unregistered* Absent;
  All<INamed> Named;
};

// Hen and Egg need each other, so neither can be constructed; Nest takes Hen as Lazy and can be.
struct Egg;
struct Hen {
  explicit Hen(Egg&) {}
};
struct Egg {
  explicit Egg(Hen&) {}
};
struct Nest {
  explicit Nest(Lazy<Hen> hen) : Sitter(hen) {}
  Lazy<Hen> Sitter;
};

class ContainerTest : public LoopTest {
 protected:
  ContainerTest() { builder.RegisterInstance(trace); }

  Trace trace;
  ContainerBuilder builder;
};

TEST_F(ContainerTest, ConstructsLeftToRightAndEndsInReverseWithItsPendingWork) {
  builder.Register<Part<'a'>>().As<INamed>();
  builder.Register<Part<'b'>>().As<INamed>();
  builder.Register<Whole>();
  auto container = builder.Build();
  // Build constructs nothing; the first Resolve does.
  EXPECT_EQ(trace.Text, "");

  Whole& whole = container->Resolve<Whole>();
  EXPECT_EQ(whole.Absent, nullptr);
  // All follows the order of registration, while a single INamed resolves to the latest one, here
  // Part<'b'>.
  EXPECT_THAT(whole.Named,
              ElementsAre(&container->Resolve<Part<'a'>>(), &container->Resolve<INamed>()));

  const Task<> work = whole.Work();
  container.reset();
  EXPECT_FALSE(whole.IsAlive());  // Still readable: freed at the end of the frame.
  loop.Advance(2s);
  // Whole's parameters come before its base, hence b, a, w, and disposal reverses that. No '!'
  // appears although two seconds pass, because the pending work was cancelled.
  EXPECT_EQ(trace.Text, "baw~w~a~b");
  EXPECT_TRUE(work.IsCanceled());
}

TEST_F(ContainerTest, LifetimesAcrossScopes) {
  builder.Register<Part<'s'>>();
  builder.Register<Part<'c'>>(Lifetime::Scoped);
  builder.Register<Part<'t'>>(Lifetime::Transient);
  auto parent = builder.Build();
  auto child = ContainerBuilder().Build(parent.get());

  for (Container* scope : {child.get(), child.get(), parent.get()}) {
    scope->Resolve<Part<'s'>>();
    scope->Resolve<Part<'c'>>();
    scope->Resolve<Part<'t'>>();
  }
  // The child's first pass makes s, c and t, its second only a new t; the parent shares s but
  // makes its own c and t.
  EXPECT_EQ(std::exchange(trace.Text, ""), "scttct");

  parent.reset();
  // The child's objects go first, newest first, then the parent's. The child object still exists
  // but can no longer resolve.
  EXPECT_EQ(trace.Text, "~t~t~c~t~c~s");
  EXPECT_THROW(child->Resolve<Trace>(), ResolveError);
}

TEST_F(ContainerTest, ErrorsNameTheChain) {
  builder.Register<Hen>();
  builder.Register<Egg>();
  builder.Register<Nest>();
  builder.Register<Whole>();
  const auto container = builder.Build();

  const Nest& nest = container->Resolve<Nest>();
  EXPECT_THAT(
      [&] { *nest.Sitter; },
      ThrowsMessage<ResolveError>(testing::ContainsRegex("Circular.*Hen -> .*Egg -> .*Hen")));
  // Part<'b'> is the first parameter and is not registered here, so the chain stops at it before
  // reaching Part<'a'>.
  EXPECT_THAT([&] { container->Resolve<Whole>(); },
              ThrowsMessage<ResolveError>(HasSubstr("Whole -> (anonymous namespace)::Part<'b'>")));
}

}  // namespace
}  // namespace tessary
