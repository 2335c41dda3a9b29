/*
 * Runs one clip at a time on the component's object. Run binds the clip, subscribes Tick to the
 * animation phase and shows the first pose; Tick then advances the time, samples and makes the
 * calls that have come due. As either step may stop or replace the clip, Tick keeps its own hold
 * on the playback and compares it with `_run` before going on.
 */
#include "platform/engine/animation/clip_host.h"

#include <algorithm>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// Sums of frame times miss an exact moment by a hair, which must not cost another frame.
constexpr Seconds kTolerance{1e-6};

}  // namespace

void ClipHost::Describe(Fields& f) { f("Speed", Speed); }

void ClipHost::Run(std::shared_ptr<const AnimationClip> clip, bool loop) {
  if (!clip) return Stop();
  // An existing binding is reused. Map elements stay where they are, so the playback can keep a
  // pointer to it.
  BoundClip& bound = _bound.try_emplace(clip, *clip, Object()).first->second;
  // A looping clip of no length would keep Tick's loop from ending.
  loop = loop && clip->Length() > Seconds{};
  const auto replaced =
      std::exchange(_run, std::make_shared<Playback>(clip.get(), &bound, loop, Promise<>(*this)));
  if (!_ticking.IsActive()) {
    _ticking = World::Current().On(FramePhase::Animation).Subscribe(*this, [this] { Tick(); });
  }
  bound.Sample({});
  if (replaced) replaced->Done.Resolve();
}

void ClipHost::Stop() {
  _ticking.Cancel();
  const auto stopped = std::exchange(_run, nullptr);
  if (!stopped) return;
  if (IsDestroyed() || Object().IsDestroyed()) {
    stopped->Done.Cancel();
  } else {
    stopped->Done.Resolve();
  }
}

// A call, or a track that switches something off, may stop or replace the clip at any point.
void ClipHost::Seek(Seconds time) {
  if (!_run) return;
  _run->Time = time;
  const auto& calls = _run->Clip->Calls;
  // A call at exactly `time` is not counted, so it is still made.
  _run->NextCall = static_cast<std::size_t>(
      std::ranges::count_if(calls, [time](const auto& call) { return call.Time < time; }));
  _run->Bound->Sample(time);
}

void ClipHost::Tick() {
  const auto run = _run;
  const Seconds length = run->Clip->Length();
  run->Time += MainLoop::Current().DeltaTime() * std::max(Speed, 0.0f);
  // A long frame may cover several rounds: with a length of 1, a time of 2.5 finishes two and
  // leaves 0.5.
  for (; run->Loop && run->Time >= length && run == _run; run->Time -= length) {
    CallUpTo(*run, length);
    run->NextCall = 0;
  }
  const bool ended = !run->Loop && run->Time >= length - kTolerance;
  if (run == _run) run->Bound->Sample(ended ? length : run->Time);
  CallUpTo(*run, run->Time);
  if (!ended || run != _run) return;

  // Cleared first, so that OnClipEnded can start another clip.
  _ticking.Cancel();
  _run = nullptr;
  OnClipEnded();
  run->Done.Resolve();
}

void ClipHost::CallUpTo(Playback& run, Seconds time) {
  const auto& calls = run.Clip->Calls;
  while (&run == _run.get() && run.NextCall < calls.size() &&
         calls[run.NextCall].Time <= time + kTolerance) {
    run.Bound->Call(calls[run.NextCall++]);
  }
}

}  // namespace tessary
