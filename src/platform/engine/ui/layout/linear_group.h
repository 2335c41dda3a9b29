// Rows and columns. Along either axis a child keeps its own size, unless it has a ContentFitter (it
// gets its content's size), is anchored to stretch (it shares the spare room along the line, and
// fills the group across it) or has a LayoutElement that says otherwise.
#pragma once

#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {

class LinearGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  // Treats every child as if it were anchored to stretch along that axis.
  void SetStretchChildren(Orientation axis, bool stretch);

  float ContentSize(Orientation axis) const override;
  void Describe(Fields& f) override;

 protected:
  LinearGroup(Orientation direction, ChildAlignment alignment)
      : LayoutGroup(alignment), _direction(direction) {}

 private:
  struct Slot {
    RectTransform* Child = nullptr;
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
  };

  void Arrange(Orientation axis) override;
  void ArrangeAlong(const std::vector<Slot>& slots) const;
  void ArrangeAcross(const std::vector<Slot>& slots, Orientation axis) const;

  Slot Measure(RectTransform& child, Orientation axis) const;
  std::vector<Slot> MeasureChildren(Orientation axis) const;
  Slot Total(const std::vector<Slot>& slots) const;

  Orientation _direction;
  float _spacing = 0;
  bool _stretchChildren[2] = {false, false};
};

// From left to right.
class Row final : public LinearGroup {
 public:
  Row() : LinearGroup(Orientation::Horizontal, ChildAlignment::Center) {}
};

// From the top down.
class Column final : public LinearGroup {
 public:
  Column() : LinearGroup(Orientation::Vertical, ChildAlignment::Top) {}
};

}  // namespace tessary
