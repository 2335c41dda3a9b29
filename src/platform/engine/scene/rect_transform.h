// A transform with a rectangle that is anchored in its parent's. Every scene object has one; with
// the default of no size it is a plain point, and its anchored position is its local position.
//
// Anchors and pivot are fractions, (0, 0) being bottom left. The rectangle's size is the distance
// between the anchors plus the size delta; its pivot lies at the anchored position.
#pragma once

#include "platform/engine/scene/transform.h"

namespace tessary {

class RectTransform final : public Transform {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }

  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const { return Vec2{_offset}; }
  void SetAnchoredPosition(Vec2 position) { SetOffset({position, _offset.z}); }

  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  // The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  Vec2 Size() const { return _rect.Size(); }
  // Gives the rectangle this size under its present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // Anchors the rectangle to all four sides of its parent's.
  void Fill(const Insets& margin = {});

  // In the object's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return _rect; }
  Rect WorldRect() const { return LocalToWorld().Bounds(_rect); }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 private:
  friend class SceneObject;

  Rect ParentRect() const;
  Vec2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
  // Works the rectangle out anew, and those below it if it changed.
  void Resolve();
  void CopyFrom(const RectTransform& other);

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Rect _rect;
};

}  // namespace tessary
