// What the sliding transitions share. A place is given in lengths of the nearest canvas: (1, 0) is
// just out of sight on the right.
#pragma once

#include "platform/engine/animation/tween.h"

namespace tessary::quenby {

struct CanvasSlide {
  Seconds Duration = 0.75s;
  Ease EasingCurve = Ease::OutExpo;

  static Vec2 Offset(const SceneObject& object, Vec2 place);
  // From there to the object's resting place.
  Task<> In(SceneObject& object, Vec2 from) const;
  Task<> Out(SceneObject& object, Vec2 to) const;

  void Describe(Fields& f);
};

}  // namespace tessary::quenby
