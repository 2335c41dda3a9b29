/*
 * Turns a share of time into progress. An authored curve is evaluated directly; a named ease is
 * split into a family and a direction, and Out and InOut are worked out from EaseIn. That split is
 * plain arithmetic on the enum's position, so Family and Direction must keep the order of Ease.
 */
#include "platform/engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessary {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Ease lists Linear and then each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;

float Bounces(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float centre, float lowest) {
    const float distance = t * kSpan - centre;
    return distance * distance + lowest;
  };
  // Neighbouring arcs meet at 1: the second runs from 1 to 2 around 1.5, and 0.5 * 0.5 + 0.75 = 1.
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float Elastic(float t, float amplitude, float period) {
  // A swing smaller than the distance itself would never get there.
  amplitude = std::max(amplitude, 1.0f);
  // This phase makes the swing arrive at exactly the full distance when t is 1.
  const float phase = std::asin(1 / amplitude);
  return amplitude * std::exp2(10 * (t - 1)) * std::sin(phase + (1 - t) * 2 * kPi / period);
}

// The other two directions are reflections of this one.
float EaseIn(Family family, float t, float strength, float period) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return Elastic(t, strength, period);
    case Family::Back:
      return t * t * ((strength + 1) * t - strength);
    case Family::Bounce:
      return 1 - Bounces(1 - t);
  }
  return t;
}

}  // namespace

float Easing::operator()(float time) const {
  time = std::clamp(time, 0.0f, 1.0f);
  if (_curve) return _curve->Evaluate(time * _curve->Length());
  // The ends are returned as they are, since some formulas miss them: Expo gives 2^-10 at 0.
  if (_ease == Ease::Linear || time == 0 || time == 1) return time;

  // OutQuad is at position 5, so the index is 4: 4 / 3 = 1 is Quad and 4 % 3 = 1 is Out.
  const int index = static_cast<int>(_ease) - 1;
  const auto in = [&](float t) {
    return EaseIn(static_cast<Family>(index / kDirections), t, _strength, _period);
  };
  switch (static_cast<Direction>(index % kDirections)) {
    case Direction::In:
      return in(time);
    case Direction::Out:
      return 1 - in(1 - time);
    case Direction::InOut:
      // InOutQuad gives 0.125 at 0.25 and, mirrored, 0.875 at 0.75.
      return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
  return time;
}

}  // namespace tessary
