// Tweens: a value, or a scene object, moving to a target over time.
//
//   co_await Tween::Scale(_label, 1.2f, 0.15s).With(Ease::OutBack);
//   _pulse = Tween::Fade(_glow, 0, 0.6s).Loops(Tween::kForever, LoopType::Yoyo);
//
// A tween starts by itself in the frame's animation phase and reads its starting value then. It
// belongs to its target and ends with it. `Tween` is only a handle: dropping it stops nothing, and
// an empty or finished one can be killed and awaited like any other.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/animation/ease.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class Timeline;

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

// Whatever names the target of a tween: a reference, a pointer or a handle to it.
class TweenTarget {
 public:
  TweenTarget(Owner& owner) : _owner(&owner) {}
  TweenTarget(Owner* owner) : _owner(owner) {}
  template <class T>
  TweenTarget(const Handle<T>& handle) : _owner(handle ? &*handle : nullptr) {}

  Owner* Find() const { return _owner; }
  // These throw if the target is gone, or is neither a scene object nor a component.
  Owner& Get() const;
  SceneObject& Object() const;

 private:
  Owner* _owner;
};

// The swings of a punch: how many a second, and how far (0..1) they pass the resting value.
struct PunchStyle {
  int Vibrato = 10;
  float Elasticity = 1;
};

// The jolts of a shake: how many a second, by how many degrees they stray from a line, and
// whether they die down or keep their strength to the end.
struct ShakeStyle {
  int Vibrato = 10;
  float Randomness = 90;
  bool FadeOut = true;
};

class Tween {
 public:
  // Shows the state at an eased progress, which may overshoot 0..1.
  using Painter = std::function<void(float progress)>;
  static constexpr int kForever = -1;

  Tween() = default;

  // Any value

  // `begin` runs when the tween starts and gives the painter.
  static Tween Custom(TweenTarget owner, Seconds duration, std::function<Painter()> begin);

  // From what `get` answers at the start to `end`. Integers are rounded.
  template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
  static Tween To(TweenTarget owner, Get get, Set set, std::type_identity_t<T> end,
                  Seconds duration) {
    return Custom(owner, duration, [=] {
      return [set, start = T(get()), end](float progress) { set(Between(start, end, progress)); };
    });
  }

  template <class T, class Set>
  static Tween Value(TweenTarget owner, T start, std::type_identity_t<T> end, Seconds duration,
                     Set set) {
    return To(owner, [start] { return start; }, std::move(set), end, duration);
  }

  // Counts unscaled time.
  static Tween DelayedCall(TweenTarget owner, Seconds delay, std::function<void()> call);

  // Scene objects, given directly or by any of their components. A Vec2 leaves z as it is.

  static Tween Move(TweenTarget target, Vec3 worldPosition, Seconds duration);
  static Tween Move(TweenTarget target, Vec2 worldPosition, Seconds duration);
  static Tween Move(TweenTarget target, Axis axis, float to, Seconds duration);
  static Tween LocalMove(TweenTarget target, Vec3 position, Seconds duration);
  static Tween LocalMove(TweenTarget target, Vec2 position, Seconds duration);
  static Tween LocalMove(TweenTarget target, Axis axis, float to, Seconds duration);
  static Tween AnchoredMove(TweenTarget target, Vec2 position, Seconds duration);
  static Tween AnchoredMove(TweenTarget target, Axis axis, float to, Seconds duration);
  static Tween Scale(TweenTarget target, float scale, Seconds duration);
  static Tween Scale(TweenTarget target, Vec2 scale, Seconds duration);
  static Tween Scale(TweenTarget target, Axis axis, float to, Seconds duration);
  static Tween SizeDelta(TweenTarget target, Vec2 size, Seconds duration);
  // To a local angle by the shorter way, and by a number of degrees, however many turns that is.
  static Tween Rotate(TweenTarget target, float degrees, Seconds duration);
  static Tween RotateBy(TweenTarget target, float degrees, Seconds duration);

  // The alpha of the group or graphic given; for anything else, of its object's group or graphic.
  static Tween Fade(TweenTarget target, float alpha, Seconds duration);
  static Tween Tint(TweenTarget target, Color color, Seconds duration);

  // These swing out and die down, and end where they began.
  static Tween PunchScale(TweenTarget target, Vec2 punch, Seconds duration, PunchStyle style = {});
  static Tween PunchPosition(TweenTarget target, Vec2 punch, Seconds duration,
                             PunchStyle style = {});
  static Tween PunchRotation(TweenTarget target, float degrees, Seconds duration,
                             PunchStyle style = {});
  static Tween Shake(TweenTarget target, float strength, Seconds duration, ShakeStyle style = {});

  // Hops to a position in `jumps` arcs, each `height` above the straight line.
  static Tween Jump(TweenTarget target, Vec2 worldPosition, float height, int jumps,
                    Seconds duration);
  static Tween LocalJump(TweenTarget target, Vec2 position, float height, int jumps,
                         Seconds duration);

  // The tweens that were made for a target, in sequences too. A scene object stands for all its
  // components, and a target that is gone has none.

  static void KillAll(TweenTarget target);
  // Every tween of the world, none completed.
  static void KillEverything();
  // Every tween of the world, each ended at once as if its time had run out.
  static void CompleteEverything();
  static void CompleteAll(TweenTarget target);
  static bool IsTweening(TweenTarget target);

  // Settings, before the tween starts or joins a sequence. The default ease is OutQuad.

  Tween With(Easing easing) const;
  Tween With(Ease ease, float overshootOrAmplitude, float period = Easing::kDefaultPeriod) const {
    return With(Easing(ease, overshootOrAmplitude, period));
  }
  Tween After(Seconds delay) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;

  // Callbacks, each for as long as its owner lives. OnEnd follows completion and killing alike.

  Tween OnStart(Owner& owner, std::function<void()> call) const;
  Tween OnUpdate(Owner& owner, std::function<void()> call) const;
  Tween OnComplete(Owner& owner, std::function<void()> call) const;
  Tween OnEnd(Owner& owner, std::function<void()> call) const;

  // Stops where it stands.
  void Kill() const;
  // Jumps to the end, with its callbacks. An endless tween is killed.
  void Complete() const;
  void SetPaused(bool paused) const;

  bool IsActive() const;
  // With its delay and its loops.
  Seconds Duration() const;

  // Ends when the tween completes or is killed; is cancelled if the target is destroyed first.
  Task<> Finished() const;
  auto operator co_await() const { return Finished().operator co_await(); }

 protected:
  // Hands the timeline to the world's runner.
  explicit Tween(std::shared_ptr<Timeline> timeline);

  std::shared_ptr<Timeline> _timeline;

 private:
  friend class Sequence;
  friend class SceneTweens;

  template <class T>
  static T Between(const T& start, const T& end, float progress) {
    if (progress == 1) return end;
    if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(std::llround(start + (static_cast<double>(end) - start) * progress));
    } else {
      return Lerp(start, end, progress);
    }
  }
};

// Tweens, pauses and calls on one timeline. It is a tween itself, so it loops, nests and is
// awaited.
//
//   co_await Sequence(*this)
//       .Append(Tween::Move(_tile, cell, 0.3s))
//       .Join(Tween::Scale(_tile, 1.0f, 0.3s))
//       .Call([this] { Land(); });
class Sequence : public Tween {
 public:
  explicit Sequence(TweenTarget owner);

  // After everything so far.
  Sequence& Append(const Tween& tween);
  // Together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(Seconds at, const Tween& tween);
  Sequence& Wait(Seconds pause);
  Sequence& Call(std::function<void()> call);
  Sequence& CallAt(Seconds at, std::function<void()> call);

 private:
  Tween Moment(std::function<void()> call) const;

  Seconds _lastAppend{};
};

}  // namespace tessary
