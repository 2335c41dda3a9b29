// Has its object ask the group above for the size of its graphic, up to a limit.
#pragma once

#include <optional>

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

class LayoutMaxSize final : public Component {
 public:
  void Describe(Fields& f) override { f("MaxWidth", _maxWidth)("MaxHeight", _maxHeight); }

 private:
  void Awake() override;
  void Measure();

  std::optional<float> _maxWidth;
  std::optional<float> _maxHeight;
};

}  // namespace tessary::puzzle
