// The things a task can wait for: frames, time, a condition, other tasks. A wait for the loop
// always lets at least one step of it pass, and notices a cancelled token when it is next polled.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/async/cancellation.h"
#include "platform/core/async/main_loop.h"
#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"

namespace tessary {

// Until `timing` next comes round, which may be later in this frame.
[[nodiscard]] Task<> Yield(LoopTiming timing = LoopTiming::Update, CancellationToken token = {});

[[nodiscard]] Task<> NextFrame(CancellationToken token = {});
[[nodiscard]] Task<> DelayFrames(int frames, CancellationToken token = {});

// In game time. Even a delay of 0 or less lasts until the next frame.
[[nodiscard]] Task<> Delay(Seconds duration, CancellationToken token = {});
[[nodiscard]] Task<> UnscaledDelay(Seconds duration, CancellationToken token = {});

// Can only be awaited on the spot, so that the condition is never asked after the waiting task,
// whose object it reads, is gone.
class [[nodiscard]] ConditionWait {
 public:
  explicit ConditionWait(Task<> task) : _task(std::move(task)) {}
  ConditionWait(const ConditionWait&) = delete;
  auto operator co_await() && { return _task.operator co_await(); }

 private:
  Task<> _task;
};

// Asks `condition` at every update step, the first time at the next one.
ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

// The same as a task that can be kept or returned; it is cancelled when `owner` ends.
[[nodiscard]] Task<> WaitUntil(const Owner& owner, std::function<bool()> condition,
                               CancellationToken token = {});

// Succeeds when all have; ends at once as the first one that fails or is cancelled.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
  requires(sizeof...(Tasks) > 1)
Task<> WhenAll(const Tasks&... tasks) {
  return WhenAll(std::vector<Task<>>{tasks...});
}

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
  std::vector<T> results;
  for (const auto& task : tasks) results.push_back(task.Result());
  co_return results;
}

// The index of the first task to finish, or its failure. The others run on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <class... Tasks>
  requires(sizeof...(Tasks) > 1)
Task<std::size_t> WhenAny(const Tasks&... tasks) {
  return WhenAny(std::vector<Task<>>{tasks...});
}

// Awaits `task` and says whether it was cancelled, instead of being cancelled with it.
Task<bool> SuppressCancellation(Task<> task);

}  // namespace tessary
