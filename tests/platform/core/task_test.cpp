#include "platform/core/async/task.h"

#include "platform/core/async/thread_pool.h"
#include "platform/core/async/waits.h"
#include "platform/core/lifetime/owned.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/support/loop_test.h"

#include <atomic>
#include <limits>
#include <thread>

namespace tessary {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Actor : public Owner {
 public:
  explicit Actor(Trace& trace) : _trace(trace) {}

  Task<int> After(Task<> first, std::function<void()> action = [] {}) {
    const ScopeExit leave([this] { _trace.push_back("left"); });
    co_await first;
    action();
    _trace.push_back("resumed");
    co_await Task<>();
    _trace.push_back("finished");
    co_return 7;
  }

  Task<> Poll() {
    co_await WaitUntil([this] { return _trace.empty() && !IsAlive(); });
  }

 private:
  Trace& _trace;
};

class TaskTest : public LoopTest {
 protected:
  Trace trace;
  Owned<Actor> actor = MakeOwned<Actor>(trace);
};

TEST_F(TaskTest, ASuspendedTaskIsDestroyedWithItsOwnerAndItsWaitersAreCancelled) {
  const Promise<> gate;
  const Task<int> task = actor->After(gate);
  const Task<> poll = actor->Poll();
  const Task<bool> waiter = SuppressCancellation(task);

  actor.reset();
  gate.Resolve();
  loop.Advance(1s);

  EXPECT_THAT(trace, ElementsAre("left"));
  EXPECT_TRUE(poll.IsCanceled());
  EXPECT_TRUE(waiter.Result());
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(TaskTest, ATaskThatEndsItsOwnOwnerRunsOnlyToItsNextWait) {
  const Task<int> task = actor->After(NextFrame(), [this] { actor.reset(); });
  loop.RunFrame();
  EXPECT_THAT(trace, ElementsAre("resumed", "left"));
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, ATaskIsNotResumedByTheEndOfAnotherOfTheSameOwner) {
  const Promise<> gate;
  actor->After(gate).Forget();
  actor->AtEnd([gate] { gate.Resolve(); });
  actor.reset();
  EXPECT_THAT(trace, ElementsAre("left"));
}

TEST_F(TaskTest, ATaskOutlivesItsCaller) {
  Trace callerTrace;
  auto caller = MakeOwned<Actor>(callerTrace);
  const Task<int> work = actor->After(Delay(1s));
  caller->After(work).Forget();
  caller.reset();

  EXPECT_EQ(Await(work), 7);
  EXPECT_THAT(callerTrace, ElementsAre("left"));
}

TEST_F(TaskTest, OnlyFailuresThatNobodySawAreReported) {
  const auto fail = [](std::string text) -> Task<> {
    co_await NextFrame();
    throw std::runtime_error(text);
  };
  int reports = 0;
  loop.OnUnobservedFailure.Subscribe(owner, [&] { ++reports; });

  fail("forgotten").Forget();
  fail("dropped");
  fail("ignored").IgnoreFailure();
  fail("caught").Catch(owner, [](const std::runtime_error&) {});
  Task<>::Canceled().Forget();
  loop.RunFrame();

  EXPECT_THAT(log.Errors(),
              ElementsAre(testing::EndsWith("forgotten"), testing::EndsWith("dropped")));
  EXPECT_EQ(reports, 2);
}

TEST_F(TaskTest, PromiseStepsRunInsideTheSettlingCallAndAThrowingStepRejects) {
  const Promise<int> promise;
  promise.Then(owner, [](int value) { return Task<int>::Resolved(value * 2); })
      .Then(owner, [&](int value) { trace.push_back(std::to_string(value)); })
      .Then(owner, [] { throw std::range_error("step"); })
      .Then(owner, [&] { trace.push_back("skipped"); })
      .Finally(owner, [&] { trace.push_back("finally"); })
      .Catch(owner, [&](const std::logic_error&) { trace.push_back("other type"); })
      .Catch(owner, [&](std::exception_ptr failure) { trace.push_back(MessageOf(failure)); });

  EXPECT_TRUE(promise.Resolve(21));
  EXPECT_FALSE(promise.Resolve(0));
  EXPECT_THAT(trace, ElementsAre("42", "finally", "step"));
}

TEST_F(TaskTest, DelaysFollowTheirClocks) {
  loop.SetTimeScale(0.5);
  const Task<> none = Delay(0s), scaled = Delay(1s), unscaled = UnscaledDelay(1s);
  const Task<> ages = Delay(std::chrono::years(9000));
  EXPECT_TRUE(none.IsPending());

  loop.Advance(1s - MainLoop::kFrame);
  EXPECT_TRUE(none.IsDone() && unscaled.IsPending());
  loop.RunFrame();
  EXPECT_TRUE(unscaled.IsDone() && scaled.IsPending());
  loop.Advance(1s);
  EXPECT_TRUE(scaled.IsDone() && ages.IsPending());
}

std::atomic<int> wakes = 0;

TEST_F(TaskTest, TheNextFrameIsDueWhenTheFirstWaitEndsOrSomethingComesIn) {
  const auto dueIn = [&] { return (loop.NextFrameDue() - loop.RealTime()).count(); };
  const Task<> condition = WaitUntil(owner, [] { return false; });
  loop.RunFrame();
  EXPECT_EQ(dueIn(), std::numeric_limits<double>::infinity());

  loop.SetTimeScale(0.5);
  const Task<> scaled = Delay(1s), unscaled = UnscaledDelay(3s);
  loop.RunFrame();
  // The game's second takes two.
  EXPECT_NEAR(dueIn(), 2 - MainLoop::kFrame.count(), 1e-5);
  loop.Advance(2s);
  EXPECT_TRUE(scaled.IsDone());
  EXPECT_NEAR(dueIn(), 1 - MainLoop::kFrame.count(), 1e-5);
  // What follows a wait that ended may want the next frame, and so may a wait for frames.
  const Task<> yield = Yield();
  loop.RunFrame();
  EXPECT_TRUE(yield.IsDone());
  EXPECT_EQ(dueIn(), 0);
  loop.SetTimeScale(0);
  const Task<> frozen = Delay(1s), frames = DelayFrames(2);
  loop.RunFrame();
  EXPECT_EQ(dueIn(), 0);
  loop.Advance(1s);
  EXPECT_TRUE(unscaled.IsDone() && frames.IsDone());

  // Work posted or finished on another thread wakes a sleeping loop.
  MainLoop::SetWaker([] { ++wakes; });
  const ScopeExit unset([] { MainLoop::SetWaker(nullptr); });
  loop.RunFrame();
  EXPECT_EQ(dueIn(), std::numeric_limits<double>::infinity());
  std::thread([&] { loop.Post([] {}); }).join();
  EXPECT_EQ(wakes, 1);
  const Task<int> answer = RunInBackground([] { return 1; });
  loop.RunFrame();
  EXPECT_EQ(answer.Result(), 1);
  EXPECT_EQ(wakes, 2);
  EXPECT_EQ(dueIn(), 0);
  EXPECT_TRUE(frozen.IsPending() && condition.IsPending());
}

TEST_F(TaskTest, TimingsComeRoundInFrameOrder) {
  const auto note = [&](LoopTiming timing, std::string name) {
    Yield(timing).Then(owner, [=, this] { trace.push_back(name); });
  };
  note(LoopTiming::EndOfFrame, "end");
  note(LoopTiming::LateUpdate, "late");
  note(LoopTiming::Update, "update");
  note(LoopTiming::FixedUpdate, "fixed");
  loop.RunFrame(MainLoop::kFixedStep);
  EXPECT_THAT(trace, ElementsAre("fixed", "update", "late", "end"));
}

TEST_F(TaskTest, ATokenCancelsOnlyItsOwnFlow) {
  CancellationSource source;
  const Task<> first = Delay(1s, source.Token());
  const Task<int> wrapped = WithCancellation<int>(Promise<int>(), source.Token());
  const Task<> second = Delay(1s, source.Restart());
  EXPECT_TRUE(wrapped.IsCanceled());
  loop.Advance(1s);
  EXPECT_TRUE(first.IsCanceled() && second.Succeeded());
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
  const Task<> all = WhenAll(Delay(1s), Delay(2s));
  EXPECT_EQ(Await(WhenAny(Delay(3s), Delay(1s))), 1u);
  EXPECT_TRUE(all.IsPending());
  Await(all);

  EXPECT_THAT(Await(WhenAll(std::vector{actor->After(Delay(1s)), Task<int>::Resolved(1)})),
              ElementsAre(7, 1));
  EXPECT_THROW(WhenAll(Promise<>(), Task<>::Rejected(std::range_error(""))).Result(),
               std::range_error);
}

TEST_F(TaskTest, BackgroundWorkComesBackOnTheNextFrameOfVirtualTime) {
  const auto thread = RunInBackground([] { return std::this_thread::get_id(); });
  const auto failing = RunInBackground([] { throw std::range_error(""); });
  EXPECT_TRUE(thread.IsPending());
  loop.RunFrame();
  EXPECT_NE(thread.Result(), std::this_thread::get_id());
  EXPECT_THROW(failing.Result(), std::range_error);
}

TEST_F(TaskTest, AHandleTurnsFalseAndThrowsOnceItsObjectHasEnded) {
  const Handle<Actor> handle = actor.get();
  EXPECT_TRUE(handle && handle == actor.get());
  actor.reset();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->IsAlive(), DeadHandleError);
}

}  // namespace
}  // namespace tessary
