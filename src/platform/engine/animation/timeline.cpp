/*
 * Plays timelines against the frame clock. In each animation frame the runner passes the frame's
 * time to the outermost timelines, which add it up and seek to the moment reached. Seeking turns
 * time into a cycle and an eased progress, then either gives that to a painter or sets the
 * children to the matching moment, so a whole tree follows one clock. Ending closes the children
 * first, then raises the callback and settles the promise.
 */
#include "platform/engine/animation/timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "platform/core/async/main_loop.h"
#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// Sums of frame times miss the exact end by a hair, which must not cost another frame.
constexpr Seconds kTolerance{1e-6};
constexpr Seconds kEndless{std::numeric_limits<double>::infinity()};

}  // namespace

Timeline::Timeline(Owner& target, Seconds cycle, std::function<Tween::Painter()> begin)
    : Target(&target), Cycle(std::max(cycle, Seconds{})), _begin(std::move(begin)) {}

void Timeline::Drive(Component& component) {
  Driven = &component;
  _hasDriven = true;
}

Seconds Timeline::PlayingTime() const {
  // Zero loops count as one, and an endless loop of a zero-length cycle lasts no time, so it can
  // still complete.
  return Loops < 0 && Cycle > Seconds{} ? kEndless : Cycle * std::max(Loops, 1);
}

Task<> Timeline::Finished() {
  if (_ended) return Task<>::Resolved();
  // Made on first request, so a timeline that nobody awaits has no promise to settle.
  if (!_finished) _finished.emplace();
  return *_finished;
}

void Timeline::Insert(Seconds at, std::shared_ptr<Timeline> child) {
  if (_started || child->_started || child->_nested || child.get() == this) {
    throw std::logic_error("A tween can join one sequence, before either has started");
  }
  if (child->Duration() == kEndless)
    throw std::logic_error("An endless tween cannot join a sequence");
  child->_nested = true;
  Cycle = std::max(Cycle, at + child->Duration());
  // Children with equal times keep their order of insertion, as the new one goes after them.
  const auto place = std::ranges::upper_bound(_children, at, {}, &Child::At);
  _children.insert(place, {at, std::move(child)});
}

void Timeline::Advance(Seconds elapsed) {
  // Tested before the pause, so that a paused timeline still ends with its target.
  if (IsOrphaned() || HasLostAllTweens()) return End();
  if (Paused) return;
  _elapsed += elapsed;
  SeekGuarded(_elapsed);
}

void Timeline::Finish(Outcome outcome) {
  // A callback may drop the last other reference while this runs.
  const auto keepAlive = shared_from_this();
  if (outcome == Outcome::Complete && Duration() != kEndless) SeekGuarded(Duration());
  End();
}

void Timeline::SeekGuarded(Seconds time) {
  // Children are sought without a guard of their own, so a throw in one of them surfaces here and
  // ends the whole sequence.
  try {
    Seek(time);
  } catch (...) {
    Log::Exception("A tween failed", std::current_exception());
    End();
  }
}

// Any callback may kill the timeline or destroy its target, hence the checks after each.
void Timeline::Seek(Seconds time) {
  const auto isOver = [this] {
    if (IsOrphaned()) End();
    return _ended;
  };
  if (isOver()) return;

  time -= Delay;
  if (time < -kTolerance) return Rewind();
  const bool atEnd = time >= PlayingTime() - kTolerance;
  time = atEnd ? PlayingTime() : std::max(time, Seconds{});
  // A child that is past its end stays clamped to it, and this return keeps it from completing
  // again in later frames.
  if (time == _position) return;
  _position = time;

  // A rewind leaves this flag set, so repeated cycles reuse the starting values that were read
  // first.
  if (!std::exchange(_started, true)) {
    Started.Raise();
    if (isOver()) return;
    if (_begin) _paint = _begin();
  }

  int cycle = Cycle > Seconds{} ? static_cast<int>(time / Cycle) : 0;
  // Three cycles of 2s end at 6s, where the division gives 3, but the last cycle is number 2 and
  // must be shown in full.
  if (atEnd) cycle = std::max(Loops, 1) - 1;
  // A sequence plays out each cycle that it leaves, so that none of its calls is skipped.
  for (; _cycle < cycle && !_children.empty(); ++_cycle) {
    ShowCycle(_cycle, Cycle);
    if (isOver()) return;
    if (Looping != LoopType::Restart) continue;
    // Latest first, so that where children share a value, the earliest one's start is what
    // remains.
    for (const Child& child : _children | std::views::reverse) child.Line->Rewind();
    _shown = {};
  }
  _cycle = cycle;
  ShowCycle(cycle, atEnd ? Cycle : time - Cycle * cycle);

  if (!isOver()) Updated.Raise();
  if (!atEnd || isOver()) return;
  Completed.Raise();
  // A child stays open, because its parent may rewind it and play it again; those who await it are
  // released now.
  if (!_nested) return End();
  if (_finished) std::exchange(_finished, std::nullopt)->Resolve();
}

void Timeline::Rewind() {
  if (!_position || _ended || IsOrphaned()) return;
  // Without a position the next seek paints afresh and may raise Completed once more.
  _position.reset();
  _cycle = 0;
  _shown = {};
  if (_paint) _paint(Shape(0));
  for (const Child& child : _children | std::views::reverse) child.Line->Rewind();
}

void Timeline::ShowCycle(int cycle, Seconds time) {
  double share = Cycle > Seconds{} ? time / Cycle : 1;
  // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd cycle
  // gives 0.75.
  if (Looping == LoopType::Yoyo && cycle % 2 == 1) share = 1 - share;
  const float progress = Shape(static_cast<float>(share));
  if (_paint) return _paint(progress);

  // Where two children write one value, the one nearer to the new moment has the last word.
  const Seconds moment = Cycle * static_cast<double>(progress);
  // With children at 0s and 0.5s, a step from 0.7s back to 0.2s rewinds the later child first, and
  // the earlier one paints last.
  const bool forwards = moment >= std::exchange(_shown, moment);
  for (std::size_t i = 0; i < _children.size() && !_ended && !IsOrphaned(); ++i) {
    const Child& child = _children[forwards ? i : _children.size() - 1 - i];
    child.Line->Seek(moment - child.At);
  }
}

// A sequence whose tweens were all killed ends too, unless they had already done their work.
bool Timeline::HasLostAllTweens() const {
  bool hadWorkLeft = false;
  for (const auto& [at, child] : _children) {
    if (child->IsCall) continue;
    if (!child->_ended) return false;
    // A child that was never shown has no position, which also differs from its playing time and
    // counts as work left.
    hadWorkLeft |= Loops != 1 || child->_position != child->PlayingTime();
  }
  return hadWorkLeft;
}

void Timeline::End() {
  if (std::exchange(_ended, true)) return;
  // Taken before any callback runs, so a target destroyed by an Ended callback does not turn a
  // finished timeline into a cancelled one.
  const bool cutShort = IsOrphaned() && _position != PlayingTime();
  for (const Child& child : _children) child.Line->End();
  try {
    Ended.Raise();
  } catch (...) {
    Log::Exception("A tween's callback failed", std::current_exception());
  }
  if (!_finished) return;
  if (cutShort) {
    _finished->Cancel();
  } else {
    _finished->Resolve();
  }
}

void Timeline::CollectFor(const Owner& target, std::vector<std::shared_ptr<Timeline>>& found) {
  if (_ended || IsOrphaned()) return;
  const auto is = [&](const Owner& owner) {
    const auto* component = dynamic_cast<const Component*>(&owner);
    return &owner == &target || (component && &component->Object() == &target);
  };
  // A match stands for all that it holds, so its children are not listed beside it.
  if (is(*Target) || (Driven && is(*Driven))) return found.push_back(shared_from_this());
  for (const Child& child : _children) child.Line->CollectFor(target, found);
}

TweenRunner::TweenRunner() {
  World::Current().On(FramePhase::Animation).Subscribe(*this, [this] { Tick(); });
}

std::vector<std::shared_ptr<Timeline>> TweenRunner::Of(const Owner& target) const {
  std::vector<std::shared_ptr<Timeline>> found;
  for (const auto& timeline : _running) {
    // A nested timeline stays in the list until the next tick; its parent already reports it, and
    // it must not be found twice.
    if (!timeline->IsNested()) timeline->CollectFor(target, found);
  }
  return found;
}

void TweenRunner::Tick() {
  const auto isDone = [](const auto& timeline) {
    return timeline->HasEnded() || timeline->IsNested();
  };
  const MainLoop& loop = MainLoop::Current();
  // Callbacks add to the list as it is walked; what they add starts in the next frame.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    // Fetched by index, since an Add from a callback may move the storage. Erasing waits until the
    // walk is over, which keeps the pointer valid.
    Timeline* timeline = _running[i].get();
    if (isDone(timeline)) continue;
    // Only the outermost timeline picks the clock; its children get their time from it.
    timeline->Advance(timeline->Unscaled ? loop.UnscaledDeltaTime() : loop.DeltaTime());
  }
  std::erase_if(_running, isDone);
  if (!_running.empty()) MainLoop::Current().WakeNow();
}

}  // namespace tessary
