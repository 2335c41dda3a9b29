// Paints glyphs from the atlas, rasterised for the pixels that they land on.
#pragma once

#include "platform/engine/draw/painter.h"
#include "platform/engine/text/typesetter.h"

namespace tessary {

class GlyphPainter {
 public:
  // `outline` widens every glyph, in the graphic's units.
  GlyphPainter(Painter& painter, float outline);

  // `scale` is about the glyph's middle; `warp`, if any, then moves it within the graphic.
  void Paint(const PlacedGlyph& glyph, Vec2 pen, Pixel ink, Vec2 scale, bool isSlanted,
             const Affine* warp);

 private:
  void ChooseRaster(float size);
  const AtlasRegion& RegionOf(const PlacedGlyph& glyph, int phase) const;

  Painter& _painter;
  float _outline;
  float _size = 0;  // that the following were chosen for
  float _rasterSize = 0;
  int _quarterOutline = 0;
  bool _isPixelExact = false;
};

}  // namespace tessary
