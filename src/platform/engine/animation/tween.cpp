/*
 * Implements the handles through which tweens are built and controlled. Making a tween creates a
 * timeline and shares it with the world's runner, which keeps it alive and advances it even if the
 * handle is dropped. Settings and callbacks go straight to that timeline, so copies of a handle
 * act on the same tween, and an empty handle ignores them. A sequence places the timelines of
 * other tweens on its own as children and remembers where the last append began.
 */
#include "platform/engine/animation/tween.h"

#include <stdexcept>

#include "platform/engine/animation/timeline.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// The result shares ownership of the timelines, so callers can end them one by one while callbacks
// change the runner's list.
std::vector<std::shared_ptr<Timeline>> TimelinesOf(TweenTarget target) {
  if (!target.Find() || !World::Exists()) return {};
  return World::Current().System<TweenRunner>().Of(*target.Find());
}

}  // namespace

Owner& TweenTarget::Get() const {
  if (!_owner) throw std::logic_error("The target of a tween is missing or destroyed");
  return *_owner;
}

SceneObject& TweenTarget::Object() const {
  // Components come first and lead to the object that holds them, so both kinds of target animate
  // the same object.
  if (auto* component = dynamic_cast<Component*>(&Get())) return component->Object();
  if (auto* object = dynamic_cast<SceneObject*>(&Get())) return *object;
  throw std::logic_error("The target of this tween must be a scene object or a component");
}

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
  World::Current().System<TweenRunner>().Add(_timeline);
}

Tween Tween::Custom(TweenTarget owner, Seconds duration, std::function<Painter()> begin) {
  return Tween(std::make_shared<Timeline>(owner.Get(), duration, std::move(begin)));
}

Tween Tween::DelayedCall(TweenTarget owner, Seconds delay, std::function<void()> call) {
  // The delay is the length of a cycle that paints nothing, so the call runs as the completion: a
  // delay of 2s completes at 2s. Killing it earlier drops the call.
  return Custom(owner, delay, nullptr).Unscaled().OnComplete(owner.Get(), std::move(call));
}

void Tween::KillAll(TweenTarget target) {
  for (const auto& timeline : TimelinesOf(target)) timeline->Finish(Timeline::Outcome::Kill);
}

void Tween::KillEverything() {
  if (!World::Exists()) return;
  // A copy: a killed tween may start or end others.
  const auto running = World::Current().System<TweenRunner>().Running();
  for (const auto& timeline : running) timeline->Finish(Timeline::Outcome::Kill);
}

void Tween::CompleteEverything() {
  if (!World::Exists()) return;
  // Copied for the same reason as above; tweens that callbacks add meanwhile are not in the copy
  // and play on.
  const auto running = World::Current().System<TweenRunner>().Running();
  for (const auto& timeline : running) timeline->Finish(Timeline::Outcome::Complete);
}

void Tween::CompleteAll(TweenTarget target) {
  for (const auto& timeline : TimelinesOf(target)) timeline->Finish(Timeline::Outcome::Complete);
}

bool Tween::IsTweening(TweenTarget target) { return !TimelinesOf(target).empty(); }

Tween Tween::With(Easing easing) const {
  if (_timeline) _timeline->Shape = std::move(easing);
  return *this;
}

Tween Tween::After(Seconds delay) const {
  // Passes once, ahead of the first cycle, and is not repeated: 1s before three loops of 2s makes
  // a duration of 7s.
  if (_timeline) _timeline->Delay = std::max(delay, Seconds{});
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (!_timeline) return *this;
  // Any negative count loops without end, and such a tween cannot join a sequence.
  _timeline->Loops = count;
  _timeline->Looping = type;
  return *this;
}

Tween Tween::Unscaled() const {
  if (_timeline) _timeline->Unscaled = true;
  return *this;
}

Tween Tween::OnStart(Owner& owner, std::function<void()> call) const {
  if (_timeline && call) _timeline->Started.Subscribe(owner, std::move(call));
  return *this;
}

Tween Tween::OnUpdate(Owner& owner, std::function<void()> call) const {
  if (_timeline && call) _timeline->Updated.Subscribe(owner, std::move(call));
  return *this;
}

Tween Tween::OnComplete(Owner& owner, std::function<void()> call) const {
  if (_timeline && call) _timeline->Completed.Subscribe(owner, std::move(call));
  return *this;
}

Tween Tween::OnEnd(Owner& owner, std::function<void()> call) const {
  if (_timeline && call) _timeline->Ended.Subscribe(owner, std::move(call));
  return *this;
}

void Tween::Kill() const {
  if (_timeline) _timeline->Finish(Timeline::Outcome::Kill);
}

void Tween::Complete() const {
  if (_timeline) _timeline->Finish(Timeline::Outcome::Complete);
}

void Tween::SetPaused(bool paused) const {
  if (_timeline) _timeline->Paused = paused;
}

bool Tween::IsActive() const {
  return _timeline && !_timeline->HasEnded() && !_timeline->IsOrphaned();
}

Seconds Tween::Duration() const { return _timeline ? _timeline->Duration() : Seconds{}; }

Task<> Tween::Finished() const { return _timeline ? _timeline->Finished() : Task<>::Resolved(); }

// Linear, because the easing of a sequence bends the time of its children: under OutQuad, halfway
// through 2s would show them the moment 1.5s.
Sequence::Sequence(TweenTarget owner) : Tween(Custom(owner, {}, nullptr).With(Ease::Linear)) {}

Sequence& Sequence::Append(const Tween& tween) {
  // Read before the insertion, which lengthens the cycle. After appending 0.3s and then 0.2s this
  // is 0.3s and the cycle 0.5s; joining 0.4s starts at 0.3s too and stretches the cycle to 0.7s.
  _lastAppend = _timeline->Cycle;
  return Insert(_lastAppend, tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(_lastAppend, tween); }

Sequence& Sequence::Insert(Seconds at, const Tween& tween) {
  if (tween._timeline) _timeline->Insert(at, tween._timeline);
  return *this;
}

Sequence& Sequence::Wait(Seconds pause) {
  // The pause counts as the last append, so a tween joined after it starts together with the
  // pause, not behind it.
  _lastAppend = _timeline->Cycle;
  _timeline->Cycle += std::max(pause, Seconds{});
  return *this;
}

// Being an append, a call also moves the point where the next Join starts, which CallAt leaves
// alone.
Sequence& Sequence::Call(std::function<void()> call) { return Append(Moment(std::move(call))); }

Sequence& Sequence::CallAt(Seconds at, std::function<void()> call) {
  return Insert(at, Moment(std::move(call)));
}

Tween Sequence::Moment(std::function<void()> call) const {
  // A zero-length timeline completes as soon as the sequence reaches it, and after a rewind it can
  // do so again. Once inserted, it follows the clock of the sequence, whatever its own setting.
  const Tween moment = DelayedCall(_timeline->Target, {}, std::move(call));
  // Keeps a pending call from holding a sequence open when all its tweens were killed.
  moment._timeline->IsCall = true;
  return moment;
}

}  // namespace tessary
