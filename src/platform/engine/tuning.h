// The engine's values that a screen may change for as long as it is up.
#pragma once

#include <optional>
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"

namespace tessary {

struct EngineTuning {
  static EngineTuning& Current() { return World::Current().System<EngineTuning>(); }

  // How many pixels a press travels before it is a drag.
  float DragThreshold() const { return FixedDragThreshold.value_or(0.01f * Screen::Size().y); }

  int TargetFrameRate = 0;  // 0 is the display's own.
  std::optional<float> FixedDragThreshold;
  float DotsPerInch = 96;
};

}  // namespace tessary
