// The tweens of scene objects: geometry, colour, punches, shakes and jumps.
#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "platform/engine/animation/timeline.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"

namespace tessary {

// A painter may hold its component by reference: the timeline never paints one that is gone.
class SceneTweens {
 public:
  // Ties the tween's timeline to the component that its painter refers to. Along and OnAxis both
  // return through here; a new helper that captures a component by reference has to do the same.
  static Tween Driving(Component& component, Tween tween) {
    tween._timeline->Drive(component);
    return tween;
  }
};

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One value of a component.
template <class C, class T>
struct Channel {
  // Plain function pointers, so the accessors cannot capture anything and a channel can be copied
  // freely into the painters.
  T (*Get)(const C&);
  void (*Set)(C&, T);
};
template <class T>
using Geometry = Channel<RectTransform, T>;

const Geometry<Vec3> kWorld3{[](auto& t) { return t.Position(); },
                             [](auto& t, Vec3 v) { t.SetPosition(v); }};
const Geometry<Vec2> kWorld{[](auto& t) { return Vec2{t.Position()}; },
                            [](auto& t, Vec2 v) { t.SetPosition(v); }};
const Geometry<Vec3> kLocal3{[](auto& t) { return t.LocalPosition(); },
                             [](auto& t, Vec3 v) { t.SetLocalPosition(v); }};
const Geometry<Vec2> kLocal{[](auto& t) { return Vec2{t.LocalPosition()}; },
                            [](auto& t, Vec2 v) { t.SetLocalPosition(v); }};
const Geometry<Vec2> kAnchored{[](auto& t) { return t.AnchoredPosition(); },
                               [](auto& t, Vec2 v) { t.SetAnchoredPosition(v); }};
const Geometry<Vec2> kScale{[](auto& t) { return t.LocalScale(); },
                            [](auto& t, Vec2 v) { t.SetLocalScale(v); }};
const Geometry<Vec2> kSizeDelta{[](auto& t) { return t.SizeDelta(); },
                                [](auto& t, Vec2 v) { t.SetSizeDelta(v); }};
const Geometry<float> kRotation{[](auto& t) { return t.LocalRotation(); },
                                [](auto& t, float v) { t.SetLocalRotation(v); }};
const Channel<CanvasGroup, float> kGroupAlpha{[](auto& g) { return g.Alpha(); },
                                              [](auto& g, float v) { g.SetAlpha(v); }};
const Channel<Graphic, float> kAlpha{[](auto& g) { return g.Alpha(); },
                                     [](auto& g, float v) { g.SetAlpha(v); }};
const Channel<Graphic, Color> kColor{[](auto& g) { return g.GetColor(); },
                                     [](auto& g, Color v) { g.SetColor(v); }};

template <class C>
C& ComponentOf(TweenTarget target) {
  // A target that is itself a C is used as it is, which matters if its object has several.
  // Otherwise the object has to supply one.
  C* given = dynamic_cast<C*>(&target.Get());
  return given ? *given : target.Object().RequireComponent<C>();
}

// `path` gives the value from the one at the start and the progress.
template <class C, class T, class Path>
Tween Along(TweenTarget target, Channel<C, T> channel, Seconds duration, Path path) {
  C& component = ComponentOf<C>(target);
  // The start value is read when `begin` is called and not when the tween is built, so a tween
  // that waits its turn sets out from wherever the component is by then.
  const auto begin = [&component, channel, path] {
    return [&component, channel, path, start = channel.Get(component)](float progress) {
      channel.Set(component, path(start, progress));
    };
  };
  return SceneTweens::Driving(component, Tween::Custom(target, duration, begin));
}

template <class C, class T>
Tween Towards(TweenTarget target, Channel<C, T> channel, T end, Seconds duration) {
  return Along(target, channel, duration, [end](T start, float progress) {
    // The end is set exactly, free of the rounding in Lerp. Progress beyond 1, as the Back eases
    // give, still goes through Lerp.
    return progress == 1 ? end : Lerp(start, end, progress);
  });
}

// Leaves the other axes to whoever else moves them meanwhile.
template <class T>
Tween OnAxis(TweenTarget target, Geometry<T> channel, Axis axis, float end, Seconds duration) {
  const int index = static_cast<int>(axis);
  // Thrown while the tween is being made, before anything moves. It concerns channels of two
  // numbers, such as kAnchored and kScale.
  if (index >= T::length()) throw std::invalid_argument("This value has no z axis");
  RectTransform& transform = target.Object().GetTransform();
  const auto get = [&transform, channel, index] { return channel.Get(transform)[index]; };
  const auto set = [&transform, channel, index](float coordinate) {
    // Read afresh at each step. A value kept from the start would put the other axes back and
    // cancel a second tween that runs on one of them.
    T value = channel.Get(transform);
    value[index] = coordinate;
    channel.Set(transform, value);
  };
  return SceneTweens::Driving(transform, Tween::To(target, get, set, end, duration));
}

// Swings out from rest and back `swings` times by `reach(swing)`, each smaller than the last unless
// `fadeOut` is off.
template <class T, class Reach>
Tween Swing(TweenTarget target, Geometry<T> channel, Seconds duration, int vibrato, Reach reach,
            bool fadeOut = true) {
  // A vibrato of 10 over half a second gives 10 * 0.5 - 1 = 4 swings. The lower bound keeps very
  // short tweens from dividing by zero below.
  const int swings = std::max(1, static_cast<int>(vibrato * duration.count()) - 1);
  const auto path = [=](T rest, float progress) {
    // Both ends give the rest value exactly, so nothing is left over from the sine, and a progress
    // of 1 does not count as one swing too many.
    if (progress <= 0 || progress >= 1) return rest;
    const int swing = static_cast<int>(progress * swings);
    // With 4 swings, a progress of 0.375 is 1.5 swings in: swing 1 at its peak, at 1 - 1/4 = 0.75
    // of its reach.
    const float size = fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
    return rest + reach(swing) * (size * std::sin((progress * swings - swing) * kPi));
  };
  // The path has its own shape, and any other ease would make the swings differ in length.
  return Along(target, channel, duration, path).With(Ease::Linear);
}

template <class T>
Tween Punch(TweenTarget target, Geometry<T> channel, T punch, Seconds duration, PunchStyle style) {
  return Swing(target, channel, duration, style.Vibrato, [=](int swing) {
    // Even swings go the way of the punch and odd ones the opposite way, cut down by the
    // elasticity. At 0 the value does not cross its rest; at 1 it swings as far back as out, apart
    // from the fading. A punch of 0.2 with elasticity 0.5 reaches for 0.2, then -0.1.
    return swing % 2 == 0 ? punch : punch * -Clamp01(style.Elasticity);
  });
}

Tween Hop(TweenTarget target, Geometry<Vec2> channel, Vec2 end, float height, int jumps,
          Seconds duration) {
  const auto path = [=](Vec2 start, float progress) {
    // Without this the last step would rely on fract falling to 0 at the very end.
    if (progress >= 1) return end;
    // The share of the present jump that is done; fewer than one jump counts as one. With 2 jumps,
    // a progress of 0.25 gives 0.5, the top of the first.
    const float arc = glm::fract(progress * std::max(jumps, 1));
    // The parabola 4 * arc * (1 - arc) is 0 at take-off and landing and 1 halfway, so each jump
    // rises by `height` above the straight line from start to end.
    return Lerp(start, end, progress) + Vec2{0, height * 4 * arc * (1 - arc)};
  };
  // Linear keeps the jumps equally long.
  return Along(target, channel, duration, path).With(Ease::Linear);
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 worldPosition, Seconds duration) {
  return Towards(target, kWorld3, worldPosition, duration);
}

Tween Tween::Move(TweenTarget target, Vec2 worldPosition, Seconds duration) {
  return Towards(target, kWorld, worldPosition, duration);
}

Tween Tween::Move(TweenTarget target, Axis axis, float to, Seconds duration) {
  // The channel of three numbers, so that the z axis can be moved as well.
  return OnAxis(target, kWorld3, axis, to, duration);
}

Tween Tween::LocalMove(TweenTarget target, Vec3 position, Seconds duration) {
  return Towards(target, kLocal3, position, duration);
}

Tween Tween::LocalMove(TweenTarget target, Vec2 position, Seconds duration) {
  return Towards(target, kLocal, position, duration);
}

Tween Tween::LocalMove(TweenTarget target, Axis axis, float to, Seconds duration) {
  return OnAxis(target, kLocal3, axis, to, duration);
}

Tween Tween::AnchoredMove(TweenTarget target, Vec2 position, Seconds duration) {
  return Towards(target, kAnchored, position, duration);
}

Tween Tween::AnchoredMove(TweenTarget target, Axis axis, float to, Seconds duration) {
  // Anchored positions have two axes; OnAxis throws for z.
  return OnAxis(target, kAnchored, axis, to, duration);
}

Tween Tween::Scale(TweenTarget target, float scale, Seconds duration) {
  return Scale(target, Vec2{scale}, duration);
}

Tween Tween::Scale(TweenTarget target, Vec2 scale, Seconds duration) {
  return Towards(target, kScale, scale, duration);
}

Tween Tween::Scale(TweenTarget target, Axis axis, float to, Seconds duration) {
  return OnAxis(target, kScale, axis, to, duration);
}

Tween Tween::SizeDelta(TweenTarget target, Vec2 size, Seconds duration) {
  return Towards(target, kSizeDelta, size, duration);
}

Tween Tween::Rotate(TweenTarget target, float degrees, Seconds duration) {
  return Along(target, kRotation, duration, [degrees](float start, float progress) {
    // Turns the shorter way, as the remainder lies between -180 and 180. From 350 to 10 it is 20,
    // so the rotation runs from -10, the same angle as 350, up to 10.
    return degrees - std::remainder(degrees - start, 360.0f) * (1 - progress);
  });
}

// Keeps whole turns, unlike Rotate: 720 from 0 spins twice here, whereas Rotate would find no
// difference to cover.
Tween Tween::RotateBy(TweenTarget target, float degrees, Seconds duration) {
  return Along(target, kRotation, duration,
               [degrees](float start, float progress) { return start + degrees * progress; });
}

Tween Tween::Fade(TweenTarget target, float alpha, Seconds duration) {
  // A target that is itself a Graphic fades alone, even beside a CanvasGroup. For other targets
  // the group comes first, and without one the object must have a Graphic.
  const bool group =
      !dynamic_cast<Graphic*>(&target.Get()) && target.Object().GetComponent<CanvasGroup>();
  return group ? Towards(target, kGroupAlpha, alpha, duration)
               : Towards(target, kAlpha, alpha, duration);
}

Tween Tween::Tint(TweenTarget target, Color color, Seconds duration) {
  return Towards(target, kColor, color, duration);
}

Tween Tween::PunchScale(TweenTarget target, Vec2 punch, Seconds duration, PunchStyle style) {
  // The punch is added to the scale at the start: 0.2 on a scale of 1 swings towards 1.2, and the
  // tween ends at 1 again.
  return Punch(target, kScale, punch, duration, style);
}

Tween Tween::PunchPosition(TweenTarget target, Vec2 punch, Seconds duration, PunchStyle style) {
  // Works on the anchored position, so the punch is measured in the same terms as AnchoredMove and
  // not in world positions.
  return Punch(target, kAnchored, punch, duration, style);
}

Tween Tween::PunchRotation(TweenTarget target, float degrees, Seconds duration, PunchStyle style) {
  return Punch(target, kRotation, degrees, duration, style);
}

Tween Tween::Shake(TweenTarget target, float strength, Seconds duration, ShakeStyle style) {
  return Swing(
      target, kAnchored, duration, style.Vibrato,
      [=](int swing) {
        // Steps of the golden angle look like chance, and draw nothing from the game's random
        // source.
        constexpr float kGoldenAngle = 2.39996f;
        // Randomness is in degrees, and the stray stays within half of it on either side: 90 gives
        // at most 45. Depending on the swing number alone, it repeats exactly from one run to the
        // next.
        const float stray = glm::radians(style.Randomness / 2) * std::sin(swing * kGoldenAngle);
        // Half a turn per swing sends each one roughly opposite to the last. Swing 0 has no stray
        // and goes straight along x.
        const float angle = swing * kPi + stray;
        return Vec2{std::cos(angle), std::sin(angle)} * strength;
      },
      style.FadeOut);
}

Tween Tween::Jump(TweenTarget target, Vec2 worldPosition, float height, int jumps,
                  Seconds duration) {
  // The arc is added to the y of the world position, whereas LocalJump adds it in the parent's
  // space.
  return Hop(target, kWorld, worldPosition, height, jumps, duration);
}

Tween Tween::LocalJump(TweenTarget target, Vec2 position, float height, int jumps,
                       Seconds duration) {
  return Hop(target, kLocal, position, height, jumps, duration);
}

}  // namespace tessary
