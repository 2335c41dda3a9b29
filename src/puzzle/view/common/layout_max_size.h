// Tells the group above how much room its object wants, as the object's own layout would, up to a
// limit on either axis.
#pragma once

#include <optional>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::puzzle {

class LayoutMaxSize final : public Component {
 public:
  void Describe(Fields& f) override { f("MaxWidth", _maxWidth)("MaxHeight", _maxHeight); }

 private:
  void Awake() override;
  void OnChildrenChanged() override { Measure(); }
  void OnChildRectChanged() override { Measure(); }
  // A text that wraps wants another height at another width.
  void OnRectChanged() override { Measure(); }
  void Measure();
  // What the object would want without this limit: what the content of its fitter or its group
  // holds, else the most that its graphics want (a text's height at the width it has), else the
  // size it was made with.
  float Wanted(Orientation axis) const;

  std::optional<float> _maxWidth;
  std::optional<float> _maxHeight;
  Vec2 _madeSize{0};
};

}  // namespace tessary::puzzle
