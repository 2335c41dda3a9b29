/*
 * Gives the mask's padded rectangle as upright bounds in world space. Padding wider than the
 * rectangle shrinks it to nothing rather than turning it inside out.
 */
#include "platform/engine/draw/rect_mask.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/world.h"

namespace tessary {

Rect RectMask::WorldRect() const {
  const Rect inside = GetTransform().LocalRect().Inset(_padding);
  return GetTransform().LocalToWorld().Bounds({inside.Min, glm::max(inside.Min, inside.Max)});
}

void RectMask::Describe(Fields& f) { f("Padding", _padding); }

void RectMask::OnFieldsChanged() { World::MarkChanged(); }

}  // namespace tessary
