// Fades a tutorial's darkness and its two holes. All lengths are in heights of the overlay, whose
// centre is (0.5, 0.5); a size is half the hole's width and height.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/cutout_overlay.h"

namespace tessary {

enum class CutoutIndex { Cutout0, Cutout1 };

// Drives the CutoutOverlay on its object, and draws nothing without one. A fade always runs the
// whole way, and the tween that it gives does not complete if another takes its place.
class OverlayWithCutouts final : public Component {
 public:
  // A hole that closes keeps its place.
  Tween SetCutoutProperties(CutoutIndex cutoutIndex, bool active, Vec2 position, Vec2 size,
                            float radius, float padding, Seconds duration);
  Tween SetOverlayActive(bool active, Seconds duration);

 private:
  struct Hole {
    Rect Bounds;  // About the overlay's centre.
    float Radius = 0;
    float Alpha = 0;
    Tween Fade;
  };

  void OnRectChanged() override { ShowHoles(); }
  void ShowHoles();

  std::array<Hole, 2> _holes;
  Tween _darknessFade;
};

}  // namespace tessary
