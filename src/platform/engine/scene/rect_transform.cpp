/*
 * Keeps each object's rectangle in step with its parent's. The setters store their values and end
 * in Resolve, which places the anchor point and works out the rectangle. If that changed, it goes
 * down to the children first and then tells this object's components and the parent's.
 */
#include "platform/engine/scene/rect_transform.h"

#include "platform/engine/scene/world.h"

namespace tessary {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Resolve();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With margins of 10 left and 20 right and a pivot of 0.5, x becomes 10 - 30 * 0.5 = -5 and the
  // size delta -30.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void RectTransform::Fill(const Insets& margin) {
  _anchorMin = Vec2{0};
  _anchorMax = Vec2{1};
  SetOffsets({margin.Left, margin.Bottom}, {-margin.Right, -margin.Top});
}

void RectTransform::Describe(Fields& f) {
  f("Position", _offset)("Rotation", _rotation)("Scale", _scale)("SizeDelta", _sizeDelta);
  f("AnchorMin", _anchorMin)("AnchorMax", _anchorMax)("Pivot", _pivot);
}

void RectTransform::OnFieldsChanged() {
  // Resolve alone would miss a new offset, rotation or scale, which it does not compare.
  Invalidate();
  Resolve();
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->GetTransform()._rect : Rect{};
}

void RectTransform::Resolve() {
  const Vec2 origin = ParentRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
  if (origin != _origin) {
    _origin = origin;
    Invalidate();
  }

  // Under a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 10 give 100 + 10 = 110;
  // a pivot of 0.5 puts the left edge at -55.
  const Vec2 size = AnchorSpan() + _sizeDelta;
  const Rect rect = Rect::FromSize(-size * _pivot, size);
  if (rect == _rect) return;
  _rect = rect;
  SceneObject& object = Object();
  if (object.IsActiveInHierarchy()) World::MarkChanged();
  // By index, because a child's hook may change the list.
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).GetTransform().Resolve();
  object.Notify(&Component::OnRectChanged);
  if (SceneObject* parent = object.Parent()) parent->Notify(&Component::OnChildRectChanged);
}

// The worked-out origin and rectangle come along because CopyStructure links children without a
// Resolve.
void RectTransform::CopyFrom(const RectTransform& other) {
  _origin = other._origin;
  _offset = other._offset;
  _rotation = other._rotation;
  _scale = other._scale;
  _anchorMin = other._anchorMin;
  _anchorMax = other._anchorMax;
  _pivot = other._pivot;
  _sizeDelta = other._sizeDelta;
  _rect = other._rect;
}

}  // namespace tessary
