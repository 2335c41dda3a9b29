// What stands behind a Tween handle: a stretch of time that paints a value or holds other
// timelines, and can be set to any moment of itself.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/async/promise.h"
#include "platform/core/events/event.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  enum class Outcome { Kill, Complete };

  Timeline(Owner& target, Seconds cycle, std::function<Tween::Painter()> begin);

  Handle<Owner> Target;
  Handle<Component> Driven;  // The component that is really written, if the target is another.
  Seconds Cycle;
  Seconds Delay{};
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  Easing Shape;
  bool Unscaled = false;
  bool Paused = false;
  bool IsCall = false;  // A moment of a sequence that only runs its callback.

  Event<> Started;
  Event<> Updated;
  Event<> Completed;
  Event<> Ended;

  Seconds Duration() const { return Delay + PlayingTime(); }
  bool HasEnded() const { return _ended; }
  bool IsNested() const { return _nested; }
  bool IsOrphaned() const { return !Target || (_hasDriven && !Driven); }
  void Drive(Component& component);
  Task<> Finished();

  void Insert(Seconds at, std::shared_ptr<Timeline> child);

  void Advance(Seconds elapsed);
  void Finish(Outcome outcome);
  // Adds this timeline if it animates `target`, and otherwise those within it that do.
  void CollectFor(const Owner& target, std::vector<std::shared_ptr<Timeline>>& found);

 private:
  struct Child {
    Seconds At;
    std::shared_ptr<Timeline> Line;
  };

  Seconds PlayingTime() const;
  void SeekGuarded(Seconds time);
  void Seek(Seconds time);
  void Rewind();
  void ShowCycle(int cycle, Seconds time);
  bool HasLostAllTweens() const;
  void End();

  std::function<Tween::Painter()> _begin;
  Tween::Painter _paint;
  std::vector<Child> _children;  // By starting time.
  std::optional<Promise<>> _finished;
  Seconds _elapsed{};
  std::optional<Seconds> _position;  // After the delay; none before it has passed.
  Seconds _shown{};                  // The moment of the cycle that the children were set to.
  int _cycle = 0;
  bool _started = false;
  bool _ended = false;
  bool _nested = false;
  bool _hasDriven = false;
};

// Advances the world's tweens in the animation phase, in the order in which they were made.
class TweenRunner : public Owner {
 public:
  TweenRunner();

  void Add(std::shared_ptr<Timeline> timeline) { _running.push_back(std::move(timeline)); }
  std::vector<std::shared_ptr<Timeline>> Of(const Owner& target) const;
  const std::vector<std::shared_ptr<Timeline>>& Running() const { return _running; }

 private:
  void Tick();

  std::vector<std::shared_ptr<Timeline>> _running;
};

}  // namespace tessary
