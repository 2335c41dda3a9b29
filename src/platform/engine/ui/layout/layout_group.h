// The base of components that place their object's active children. A group leaves the children's
// anchors and scales alone, so they can still pop and pulse in their places.
#pragma once

#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {

// Where the children gather when they leave room to spare.
enum class ChildAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
TESSARY_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
             BottomRight)

class LayoutGroup : public LayoutController {
 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  void SetAlignment(ChildAlignment alignment);

  // The size that holds the children as they would like to be, padding included.
  virtual float ContentSize(Orientation axis) const = 0;
  // Whether `object` is sized and placed by a group on its parent.
  static bool Governs(const SceneObject& object);

  void Describe(Fields& f) override;

 protected:
  explicit LayoutGroup(ChildAlignment alignment = ChildAlignment::Center) : _alignment(alignment) {}

  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildRectChanged() override { MarkDirty(); }

  std::vector<RectTransform*> LaidOutChildren() const;
  // 0 for left or top, 0.5 for the middle, 1 for right or bottom.
  float AlignmentAlong(Orientation axis) const;
  // The group's size without its padding.
  float InnerSize(Orientation axis) const;
  // Where something of that size begins when it is aligned within the padding.
  float AlignedStart(Orientation axis, float size) const;
  // `start` counts from the group's left edge, or down from its top edge.
  void Place(RectTransform& child, Orientation axis, float start, float size) const;

 private:
  Insets _padding;
  ChildAlignment _alignment;
};

}  // namespace tessary
