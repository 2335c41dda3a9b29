// The frame loop that all game code runs on. It keeps the frame's times, resumes waiting tasks,
// takes in the results of background work and frees what was destroyed during the frame.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/events/event.h"
#include "platform/core/lifetime/owner.h"
#include "platform/core/time/seconds.h"

namespace tessary {

class ThreadPool;

// The steps of a frame, in order. At each, waiting tasks resume before its event is raised.
enum class LoopTiming { EarlyUpdate, FixedUpdate, Update, LateUpdate, EndOfFrame };

enum class TimeMode {
  Real,     // Frames follow the wall clock.
  Virtual,  // Time is what the frames say, and stands still while background work runs.
};

// Work that goes on outside the frame: requests, the thread pool.
class IBackgroundWork {
 public:
  virtual ~IBackgroundWork() = default;

  // In virtual time only, before a frame: blocks until the work under way has its results.
  virtual void Finish() = 0;
  // At the start of every frame: hands over the results that are ready. Never blocks.
  virtual void Deliver() = 0;
  // Whether what is under way moves on only while frames run, rather than waking the loop itself
  // when its results are ready.
  virtual bool NeedsFrames() const { return false; }
};

// One at a time. It owns the tasks that have no other owner.
class MainLoop final : public Owner {
 public:
  static constexpr Seconds kFrame{1.0 / 60};
  static constexpr Seconds kFixedStep = 20ms;

  explicit MainLoop(TimeMode mode = TimeMode::Virtual);
  ~MainLoop() override;

  static MainLoop& Current();
  static MainLoop* TryCurrent();

  void RunFrame(Seconds elapsed = kFrame);
  // Runs as many frames as cover `duration`, at least one. A larger step suits long stretches.
  void Advance(Seconds duration, Seconds step = kFrame);

  bool IsVirtual() const { return _mode == TimeMode::Virtual; }
  std::int64_t FrameCount() const { return _frameCount; }

  // Game time: scaled, and in real mode spared the length of a stall.
  Seconds Time() const { return _time; }
  Seconds DeltaTime() const { return _deltaTime; }
  double TimeScale() const { return _timeScale; }
  void SetTimeScale(double scale) { _timeScale = scale; }

  // All time since the start, as of this frame. Any thread may read it.
  Seconds RealTime() const { return _realTime; }
  Seconds UnscaledDeltaTime() const { return _unscaledDeltaTime; }

  const Event<>& On(LoopTiming timing) const { return _steps[static_cast<int>(timing)].OnStep; }

  // Runs `action` before the next step of a frame. Any thread may call it.
  void Post(std::function<void()> action);

  // When, in real time, the frame after this one is due as far as the waits know: now, after a
  // frame in which a wait ended, work was posted or came back, or something asked for the next
  // frame; else when the first delay ends; else never, and only input or `Wake` says otherwise.
  Seconds NextFrameDue() const { return _due; }
  // For what will want a frame at `realTime` at the latest.
  void WakeAt(Seconds realTime) { _due = std::min(_due, realTime); }
  // For what goes on in the next frame too, such as a running animation.
  void WakeNow() { WakeAt(_realTime); }
  // Any thread: results wait for the next frame. It ends the sleep of a loop between frames.
  static void Wake();
  // What ends that sleep; it must be safe to call on any thread.
  static void SetWaker(void (*waker)());

  // Calls `poll` each time `timing` comes round, until it returns true.
  void Poll(LoopTiming timing, std::function<bool()> poll);

  void AddBackgroundWork(const Owner& owner, IBackgroundWork& work);
  ThreadPool& Pool();

  // Keeps `memory` until the frame is over, so that `this` outlives the call that destroyed it.
  void FreeAtEndOfFrame(std::shared_ptr<const void> memory);

  // A task failed and nobody looked. It has been logged already.
  Event<std::exception_ptr> OnUnobservedFailure;

 private:
  struct Step {
    std::vector<std::function<bool()>> Polls;
    Event<> OnStep;
  };

  void AdvanceClocks(Seconds elapsed);
  void RunStep(LoopTiming timing);
  void RunPosted();
  void FreeRetired();

  const TimeMode _mode;
  std::int64_t _frameCount = 0;
  double _timeScale = 1;
  Seconds _time{}, _deltaTime{}, _unscaledDeltaTime{}, _fixedBacklog{};
  std::atomic<Seconds> _realTime{Seconds{}};
  Seconds _due{};
  bool _inFrame = false;
  bool _freeing = false;

  std::array<Step, 5> _steps;
  Event<> _onFinishBackgroundWork, _onDeliverBackgroundWork;
  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  std::vector<std::shared_ptr<const void>> _retired;
  std::unique_ptr<ThreadPool> _pool;
};

}  // namespace tessary
