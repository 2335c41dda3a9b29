// Rectangles with round corners, as triangles. Their edges fade over one pixel, which is all the
// anti-aliasing they need at any size.
#pragma once

#include "platform/core/data/enum_names.h"
#include "platform/engine/draw/painter.h"

namespace tessary {

// Which corners are round.
enum class Corners { All, Top, Bottom, Left, Right };
TESSARY_ENUM(Corners, All, Top, Bottom, Left, Right)

// A colour that may change from the top of a shape to its bottom.
struct Shade {
  Color Top;
  Color Bottom = Top;
};

struct RoundedRect {
  Rect Bounds;
  float Radius = 0;  // anything from half the shorter side up makes a pill
  Corners Round = Corners::All;

  // These paint with whatever the painter is set to use. `blur` widens the fading edge.
  void Fill(Painter& painter, Shade shade, float blur = 0) const;
  // Just inside the edge.
  void Stroke(Painter& painter, float width, Color color) const;
  // What shows of this shape below `face`, which is the same but shorter.
  void FillBelow(Painter& painter, const RoundedRect& face, Color color) const;
};

}  // namespace tessary
