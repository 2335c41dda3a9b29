// The two ways to zoom the board by hand.
#pragma once

#include <optional>

#include "puzzle/view/zoom/zoom_2d.h"

namespace tessary::puzzle {

class PinchZoom2D final : public Component {
 public:
  void Describe(Fields& f) override { f("Input", _input)("Zoom2D", _zoom2D); }

 private:
  struct Pinch {
    // In world units, and never below kLeastPinch, so it can be divided by.
    float StartTouchDistance;
    float StartZoom;
  };

  void Update() override;

  Handle<PanAndZoomInput> _input;
  Handle<Zoom2D> _zoom2D;
  // Empty until two usable fingers are far enough apart.
  std::optional<Pinch> _pinch;
};

class DoubleTapToZoom2D final : public Component {
 public:
  void Describe(Fields& f) override;

  // Raised once the zoom has begun, in or out, without waiting for its end.
  Event<> OnTapToZoom;

 private:
  void Update() override;
  void ToggleZoom(Vec2 worldPoint);

  Handle<PanAndZoomInput> _input;
  Handle<Zoom2D> _zoom2D;
  Seconds _maxTapDelay = 0.5s;
  float _maxTapDistance = 50;  // Pixels.

  // Empty before the first tap and after a completed double tap.
  std::optional<Vec2> _lastTouchPosition;
  Seconds _lastTouchTime{};
};

}  // namespace tessary::puzzle
