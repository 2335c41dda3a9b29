/*
 * Drives a frame through its clocks, the results of background work, the timed steps and the
 * release of retired memory. Within a step, posted actions run first, then the polls, then the
 * step's event. `_due` goes back to never in each frame, and whatever wants another frame pulls it
 * earlier again.
 */
#include "platform/core/async/main_loop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/async/thread_pool.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

// After a stall, animations go on from nearly where they were instead of jumping to their ends.
constexpr Seconds kLongestFrame{1.0 / 3};

MainLoop* current = nullptr;

constexpr Seconds kNever{std::numeric_limits<double>::infinity()};
std::atomic<bool> wasWoken = false;
std::atomic<void (*)()> waker = nullptr;

}  // namespace

MainLoop::MainLoop(TimeMode mode) : _mode(mode) {
  if (current) throw std::logic_error("A main loop is running already");
  current = this;
}

MainLoop::~MainLoop() {
  // Ending the loop's tasks can still post to it or retire memory, so the retired memory is freed
  // after them and `current` is cleared last.
  _pool.reset();
  EndLifetime();
  FreeRetired();
  current = nullptr;
}

MainLoop& MainLoop::Current() {
  return current ? *current : throw std::logic_error("No main loop is running");
}

MainLoop* MainLoop::TryCurrent() { return current; }

void MainLoop::RunFrame(Seconds elapsed) {
  if (std::exchange(_inFrame, true)) throw std::logic_error("A frame was started inside a frame");
  const ScopeExit leave([this] { _inFrame = false; });

  if (IsVirtual()) _onFinishBackgroundWork.RaiseGuarded();
  AdvanceClocks(elapsed);
  _due = kNever;
  // The flag is taken before results are delivered, so a `Wake` that comes later in the frame
  // counts for the next one.
  if (wasWoken.exchange(false)) WakeNow();
  _onDeliverBackgroundWork.RaiseGuarded();

  RunStep(LoopTiming::EarlyUpdate);
  // Game time is paid out in 20 ms steps: 50 ms on an empty backlog run two and leave 10 ms for
  // later frames.
  for (; _fixedBacklog >= kFixedStep; _fixedBacklog -= kFixedStep) RunStep(LoopTiming::FixedUpdate);
  RunStep(LoopTiming::Update);
  RunStep(LoopTiming::LateUpdate);
  RunStep(LoopTiming::EndOfFrame);
  FreeRetired();
}

void MainLoop::Advance(Seconds duration, Seconds step) {
  constexpr double kRoundingSlack = 1e-6;
  // The slack keeps a rounding error from adding a frame: a quotient of 60.0000001 gives 60, while
  // 2.5 still gives 3.
  auto frames = static_cast<std::int64_t>(std::ceil(duration / step - kRoundingSlack));
  do RunFrame(step);
  while (--frames > 0);
}

void MainLoop::Post(std::function<void()> action) {
  {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(action));
  }
  Wake();
}

void MainLoop::Wake() {
  // Set before the waker runs, so that a loop roused by it finds the flag.
  wasWoken = true;
  if (const auto wake = waker.load()) wake();
}

void MainLoop::SetWaker(void (*wake)()) { waker = wake; }

void MainLoop::Poll(LoopTiming timing, std::function<bool()> poll) {
  _steps[static_cast<int>(timing)].Polls.push_back(std::move(poll));
}

void MainLoop::AddBackgroundWork(const Owner& owner, IBackgroundWork& work) {
  _onFinishBackgroundWork.Subscribe(owner, [&work] { work.Finish(); });
  _onDeliverBackgroundWork.Subscribe(owner, [this, &work] {
    work.Deliver();
    if (work.NeedsFrames()) WakeNow();
  });
}

ThreadPool& MainLoop::Pool() {
  if (!_pool) {
    _pool = std::make_unique<ThreadPool>();
    AddBackgroundWork(*_pool, *_pool);
  }
  return *_pool;
}

void MainLoop::FreeAtEndOfFrame(std::shared_ptr<const void> memory) {
  // What a dying object owns goes with it, before the older objects that it may refer to.
  if (!_freeing) _retired.push_back(std::move(memory));
}

void MainLoop::AdvanceClocks(Seconds elapsed) {
  ++_frameCount;
  _realTime = RealTime() + elapsed;
  _unscaledDeltaTime = elapsed;
  _deltaTime = (IsVirtual() ? elapsed : std::min(elapsed, kLongestFrame)) * _timeScale;
  _time += _deltaTime;
  // Capped again because virtual time is not cut above: a frame of 1 s moves `_time` by 1 s at
  // scale 1, but adds only a third of a second here, which is sixteen fixed steps and a remainder.
  _fixedBacklog += std::min(_deltaTime, kLongestFrame);
}

void MainLoop::RunStep(LoopTiming timing) {
  RunPosted();
  Step& step = _steps[static_cast<int>(timing)];

  // Polls added meanwhile wait for the next round, behind those that stay.
  auto polls = std::exchange(step.Polls, {});
  const auto before = polls.size();
  std::erase_if(polls, [](const auto& poll) {
    try {
      return poll();
    } catch (...) {
      Log::Exception("A poll failed", std::current_exception());
      // Drops the poll, so one that throws is not called again.
      return true;
    }
  });
  // What a wait that ended goes on to do may want the next frame.
  if (polls.size() < before) WakeNow();
  std::ranges::move(step.Polls, std::back_inserter(polls));
  step.Polls = std::move(polls);

  step.OnStep.RaiseGuarded();
}

void MainLoop::RunPosted() {
  std::unique_lock lock(_postedMutex);
  // Taken out under the lock but run without it, so an action may itself call `Post`; what it
  // posts waits for the next step.
  const auto posted = std::exchange(_posted, {});
  lock.unlock();
  if (!posted.empty()) WakeNow();
  for (const auto& action : posted) {
    try {
      action();
    } catch (...) {
      Log::Exception("A posted action failed", std::current_exception());
    }
  }
}

void MainLoop::FreeRetired() {
  // While this is set, `FreeAtEndOfFrame` adds nothing to `_retired`, which would upset the loop
  // over it.
  _freeing = true;
  for (auto& memory : _retired) memory.reset();
  _retired.clear();
  _freeing = false;
}

}  // namespace tessary
