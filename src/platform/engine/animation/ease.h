// The shapes of motion: how far along an animation is when a share of its time has passed.
#pragma once

#include <boost/describe/enum.hpp>
#include <memory>

#include "platform/engine/animation/animation_curve.h"

namespace tessary {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce)
// clang-format on

// A named ease with its parameters, or an authored curve. It maps 0..1 of the time to the progress.
class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;
  static constexpr float kDefaultPeriod = 0.3f;

  // `strength` is the overshoot of the Back eases and the amplitude of the Elastic ones. `period`
  // is the share of the time that one elastic swing takes.
  Easing(Ease ease = Ease::OutQuad, float strength = kDefaultOvershoot,
         float period = kDefaultPeriod)
      : _ease(ease), _strength(strength), _period(period > 0 ? period : kDefaultPeriod) {}
  // The curve is stretched so that its last key falls on the end of the time.
  Easing(AnimationCurve curve) : _curve(std::make_shared<AnimationCurve>(std::move(curve))) {}

  float operator()(float time) const;

 private:
  Ease _ease = Ease::Linear;
  float _strength = kDefaultOvershoot;
  float _period = kDefaultPeriod;
  std::shared_ptr<const AnimationCurve> _curve;
};

}  // namespace tessary
