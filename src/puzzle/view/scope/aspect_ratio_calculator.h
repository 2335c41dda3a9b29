// Shrinks a canvas on screens that, less the banner advert, are squatter than the canvas was
// designed for, so that the board keeps its size when a banner takes the bottom of the screen.
#pragma once

#include <optional>

#include "platform/core/container/container.h"
#include "platform/engine/draw/canvas.h"

namespace tessary::puzzle {

class AspectRatioCalculator final : public Component, public IInjectable {
 public:
  // By how much the canvas's reference width grows, for a canvas designed at `designed`.
  static float WidthFactor(Vec2 screenSize, float bannerHeight, Vec2 designed);

  void Inject(Container& container) override;
  void Describe(Fields& f) override { f("Canvas", _canvas); }

 private:
  void Start() override;
  void Fit();

  // The object's own unless set.
  Handle<Canvas> _canvas;
  float _bannerHeight = 0;
  // The canvas's reference resolution as designed, once started.
  std::optional<Vec2> _designed;
};

}  // namespace tessary::puzzle
