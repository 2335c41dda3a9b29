/*
 * Builds the waits for frames, time and conditions on one poll, and the waits for several tasks on
 * small watcher coroutines. PollUntil registers a callback with the main loop and returns the task
 * that it settles; the delays and conditions differ only in the test they pass in. WhenAll and
 * WhenAny start a Watch for each task, and all of these report to one shared promise.
 */
#include "platform/core/async/waits.h"

#include <algorithm>
#include <utility>

#include "platform/core/async/promise.h"

namespace tessary {
namespace {

// Sums of frame times fall a hair short of the round numbers that they should reach.
constexpr Seconds kRoundingSlack = 1us;

// The loop holds the wait weakly: once nobody can await it, `isOver` is never called again.
Task<> PollUntil(LoopTiming timing, std::function<bool()> isOver, CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<>::Canceled();

  auto state = std::make_shared<detail::TaskState>();
  MainLoop::Current().Poll(timing,
                           [weak = std::weak_ptr(state), isOver = std::move(isOver), token] {
                             const auto wait = weak.lock();
                             if (!wait) return true;
                             std::exception_ptr failure;
                             // A cancelled token and a condition that throws take the same way
                             // out: the exception becomes the wait's failure. The token is checked
                             // first, so a cancelled wait no longer asks its condition.
                             try {
                               token.ThrowIfCancellationRequested();
                               if (!isOver()) return false;
                             } catch (...) {
                               failure = std::current_exception();
                             }
                             return wait->Settle(failure);
                           });
  return Task<>(std::move(state));
}

// The clock is either game time or real time, and the end is fixed on it once, at the call. The
// frame check is what makes a delay of 0 last: its time is up at once, but the frame count must
// first pass the one at the call.
Task<> DelayOn(Seconds (MainLoop::*clock)() const, Seconds duration, CancellationToken token) {
  MainLoop& loop = MainLoop::Current();
  const Seconds end = (loop.*clock)() + duration - kRoundingSlack;
  return PollUntil(
      LoopTiming::Update,
      [&loop, clock, end, frame = loop.FrameCount()] {
        const Seconds left = end - (loop.*clock)();
        if (loop.FrameCount() > frame && left <= Seconds{}) return true;
        // Game time runs at its scale, and not at all at a scale of 0.
        const double scale = clock == &MainLoop::RealTime ? 1 : loop.TimeScale();
        // Converts what is left on the clock to real time: 2 s of game time at a scale of 0.5 are
        // 4 s away. This is worked out again at each poll, so a changed scale is taken into
        // account.
        if (scale > 0) loop.WakeAt(loop.RealTime() + std::max(left, Seconds{}) / scale);
        return false;
      },
      std::move(token));
}

// Calls `onSuccess` when `task` succeeds, and passes any other end on to `result`.
template <class T>
Task<> Watch(const Owner&, Task<> task, Promise<T> result, std::function<void()> onSuccess) {
  try {
    co_await task;
  } catch (...) {
    result.Reject(std::current_exception());
    co_return;
  }
  onSuccess();
}

}  // namespace

Task<> Yield(LoopTiming timing, CancellationToken token) {
  return PollUntil(timing, [] { return true; }, std::move(token));
}

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

// Called in frame 10 with 3, it ends at the first update poll that sees frame 13 or later.
Task<> DelayFrames(int frames, CancellationToken token) {
  MainLoop& loop = MainLoop::Current();
  return PollUntil(
      LoopTiming::Update,
      [&loop, end = loop.FrameCount() + frames] {
        if (loop.FrameCount() >= end) return true;
        loop.WakeNow();
        return false;
      },
      std::move(token));
}

Task<> Delay(Seconds duration, CancellationToken token) {
  return DelayOn(&MainLoop::Time, duration, std::move(token));
}

Task<> UnscaledDelay(Seconds duration, CancellationToken token) {
  return DelayOn(&MainLoop::RealTime, duration, std::move(token));
}

ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return ConditionWait(PollUntil(LoopTiming::Update, std::move(condition), std::move(token)));
}

ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<> WaitUntil(const Owner&, std::function<bool()> condition, CancellationToken token) {
  // Awaited as a temporary, since ConditionWait allows nothing else.
  co_await WaitUntil(std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Holds the full count before the first watcher starts, so tasks that are already done cannot
  // bring it to 0 early.
  std::size_t left = tasks.size();
  if (left == 0) co_return;
  const Promise<> all;
  // Declared after the counter, so it ends first and cancels the remaining watchers while the
  // counter they refer to still exists.
  const Owner watchers;
  for (const Task<>& task : tasks) {
    Watch(watchers, task, all, [&left, all] {
      if (--left == 0) all.Resolve();
    }).Forget();
  }
  co_await all;
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  // Without a task nothing would ever settle the promise, and the wait would not end.
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  const Promise<std::size_t> first;
  const Owner watchers;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    Watch(watchers, tasks[i], first, [first, i] { first.Resolve(i); }).Forget();
  }
  co_return co_await first;
}

Task<bool> SuppressCancellation(Task<> task) {
  try {
    co_await task;
  } catch (const OperationCanceled&) {
    co_return true;
  }
  co_return false;
}

}  // namespace tessary
