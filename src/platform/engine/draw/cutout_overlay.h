// Covers its rectangle in its colour, except for two holes with round corners and soft edges,
// which may overlap. Tutorials darken the screen with it.
#pragma once

#include <array>

#include "platform/engine/draw/graphic.h"

namespace tessary {

struct Cutout {
  Rect Bounds;  // in the overlay's own space
  float Radius = 0;
  float Alpha = 0;  // how far it is open

  bool operator==(const Cutout&) const = default;
};

class CutoutOverlay final : public Graphic {
 public:
  const Cutout& GetCutout(int index) const { return _cutouts.at(static_cast<std::size_t>(index)); }
  void SetCutout(int index, const Cutout& cutout) {
    Change(_cutouts.at(static_cast<std::size_t>(index)), cutout);
  }

  void Describe(Fields& f) override;

 private:
  void Paint(Painter& painter) override;
  std::vector<float> GridLines(int axis) const;
  float CoverAt(Vec2 point) const;

  std::array<Cutout, 2> _cutouts;
  float _softness = 8;  // the width of a hole's edge
};

}  // namespace tessary
