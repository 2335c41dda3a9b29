// Dragging, panning and pinching are tuned in steps of one frame at the puzzle's frame rate.
#pragma once

#include <algorithm>

#include "platform/core/async/main_loop.h"

namespace tessary::puzzle {

inline constexpr int kTargetFrameRate = 60;

// How many such frames the present one stands for.
inline float FramesElapsed() {
  return static_cast<float>(MainLoop::Current().DeltaTime().count()) * kTargetFrameRate;
}

// The share of the way to its target that a value under the fingers covers in this frame.
inline float EasingFactor() { return std::clamp(FramesElapsed(), 1.0f, 2.0f) * 0.5f; }

}  // namespace tessary::puzzle
