/*
 * Holds what groups share: which children they place, and how a start and a size become a
 * position. A derived group works out its lengths, gets an aligned start from AlignedStart and
 * hands each child to Place, one axis at a time.
 */
#include "platform/engine/ui/layout/layout_group.h"

#include <utility>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace tessary {

void LayoutGroup::SetPadding(const Insets& padding) {
  if (std::exchange(_padding, padding) != padding) MarkDirty();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment) {
  if (std::exchange(_alignment, alignment) != alignment) MarkDirty();
}

bool LayoutGroup::Governs(const SceneObject& object) {
  const auto* element = EnabledComponent<LayoutElement>(&object);
  // An element that is switched off can't exempt its object.
  return object.IsActiveSelf() && !(element && element->IgnoresLayout()) &&
         EnabledComponent<LayoutGroup>(object.Parent());
}

void LayoutGroup::Describe(Fields& f) { f("Padding", _padding)("ChildAlignment", _alignment); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (SceneObject& child : Object().EachChild()) {
    if (Governs(child)) children.push_back(&child.GetTransform());
  }
  return children;
}

float LayoutGroup::AlignmentAlong(Orientation axis) const {
  const int cell = static_cast<int>(_alignment);
  // The alignments run in rows of three: BottomLeft is 6, so 6 % 3 gives 0 across and 6 / 3 = 2
  // gives 1 down.
  return static_cast<float>(axis == Orientation::Horizontal ? cell % 3 : cell / 3) / 2;
}

float LayoutGroup::InnerSize(Orientation axis) const {
  return (GetTransform().Size() - _padding.Total())[Index(axis)];
}

float LayoutGroup::AlignedStart(Orientation axis, float size) const {
  const float padding = axis == Orientation::Horizontal ? _padding.Left : _padding.Top;
  // Centred content of 200 in 300 starts 50 past the padding; content of 400 starts 50 before it
  // and spills evenly.
  return padding + (InnerSize(axis) - size) * AlignmentAlong(axis);
}

void LayoutGroup::Place(RectTransform& child, Orientation axis, float start, float size) const {
  Resize(child, axis, size);
  const Rect& frame = GetTransform().LocalRect();
  Vec2 position{child.LocalPosition()};
  if (axis == Orientation::Horizontal) {
    position.x = frame.Min.x + start + size * child.Pivot().x;
  } else {
    // Heights grow upwards while `start` counts down, so the part of the child above its pivot is
    // taken off: top 100, start 10, size 40 and pivot 0.5 give 70.
    position.y = frame.Max.y - start - size * (1 - child.Pivot().y);
  }
  child.SetLocalPosition(position);
}

}  // namespace tessary
