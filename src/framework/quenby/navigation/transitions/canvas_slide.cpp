/*
 * Converts places from canvas lengths to anchored positions and tweens objects there; In sets the
 * starting place, then lets Out make the move.
 */
#include "framework/quenby/navigation/transitions/canvas_slide.h"

#include "platform/engine/draw/canvas.h"

namespace tessary::quenby {

Vec2 CanvasSlide::Offset(const SceneObject& object, Vec2 place) {
  const auto* canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) throw std::logic_error(object.Name() + " is on no canvas");
  // On a canvas of 1000 by 500, (-1, 0) gives (-1000, 0).
  return place * canvas->GetTransform().Size();
}

Task<> CanvasSlide::In(SceneObject& object, Vec2 from) const {
  object.GetTransform().SetAnchoredPosition(Offset(object, from));
  return Out(object, Vec2{0});
}

Task<> CanvasSlide::Out(SceneObject& object, Vec2 to) const {
  // A slide still running would pull against the new one.
  Tween::KillAll(object);
  return Tween::AnchoredMove(object, Offset(object, to), Duration).With(EasingCurve).Finished();
}

void CanvasSlide::Describe(Fields& f) { f("Duration", Duration)("EasingCurve", EasingCurve); }

}  // namespace tessary::quenby
