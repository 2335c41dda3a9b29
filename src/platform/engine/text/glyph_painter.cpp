/*
 * Draws glyphs from rasters that the atlas makes on demand, either set on whole pixels or placed
 * by a full transform. ChooseRaster derives its values from the painter's transform, but Paint
 * calls it only when the glyph size changes, so the painter's scale must stay the same between
 * glyphs of one size.
 */
#include "platform/engine/text/glyph_painter.h"

#include <algorithm>
#include <cmath>

namespace tessary {
namespace {

constexpr float kLargestRaster = 400;
// Below this many pixels, glyphs are kept at several places within a pixel, for even spacing.
constexpr float kSmallText = 40;
constexpr int kPhases = 3;
constexpr float kSlant = 0.2f;

}  // namespace

GlyphPainter::GlyphPainter(Painter& painter, float outline)
    : _painter(painter), _outline(outline) {}

void GlyphPainter::ChooseRaster(float size) {
  const Vec2 scale = _painter.PixelScale();
  const float pixels = size * std::max(scale.x, scale.y);
  // Small sizes are rounded to quarter pixels and large ones to whole pixels, so nearly equal
  // sizes share rasters: 20.3 becomes 20.25, and 57.3 becomes 57.
  const float steps = pixels < kSmallText ? 4 : 1;
  _size = size;
  _rasterSize =
      std::clamp(std::round(_painter.RasterSize(pixels) * steps) / steps, 1.0f, kLargestRaster);
  // The outline in quarters of a raster pixel: 1 at size 20 with a raster of 40 gives 8, which is
  // 2 pixels.
  _quarterOutline = static_cast<int>(
      std::clamp(std::round(4 * _outline * _rasterSize / size), 0.0f, kLargestRaster));
  const Affine& toPixels = _painter.ToPixels();
  // Requires an upright, evenly scaled transform, where y is flipped and the two scales agree
  // within a thousandth.
  _isPixelExact = _painter.CanSnap() && pixels <= kLargestRaster && toPixels.X.x > 0 &&
                  std::abs(toPixels.X.x + toPixels.Y.y) < toPixels.X.x * 0.001f;
}

const AtlasRegion& GlyphPainter::RegionOf(const PlacedGlyph& glyph, int phase) const {
  // The id takes the upper 32 bits, the size in quarters the next 16, and outline and phase the
  // rest. The limit of 400 keeps each part in its field: sizes reach 1600, and outline with phase
  // 1602.
  const std::uint64_t variant = std::uint64_t{glyph.Id} << 32 |
                                static_cast<std::uint64_t>(_rasterSize * 4) << 16 |
                                static_cast<std::uint64_t>(_quarterOutline << 2 | phase);
  return _painter.GetAtlas().Get({glyph.Face->SourceId(), variant}, [&] {
    return glyph.Face->Rasterise(glyph.Id, _rasterSize, static_cast<float>(_quarterOutline) / 4,
                                 static_cast<float>(phase) / kPhases);
  });
}

void GlyphPainter::Paint(const PlacedGlyph& glyph, Vec2 pen, Pixel ink, Vec2 scale, bool isSlanted,
                         const Affine* warp) {
  if (glyph.Size != _size) ChooseRaster(glyph.Size);

  if (_isPixelExact && scale == Vec2{1} && !isSlanted && !warp) {
    const Vec2 at = _painter.ToPixels().Point(pen);
    const float phases = _rasterSize < kSmallText ? kPhases : 1;
    // With three phases, x = 10.4 rounds to 31 thirds, which is column 10 and phase 1; 10.9 gives
    // column 11 and phase 0. Rounding down keeps the phase positive left of zero too.
    const float place = std::round(at.x * phases);
    const float column = std::floor(place / phases);
    const AtlasRegion& region = RegionOf(glyph, static_cast<int>(place - column * phases));
    return _painter.Blit(
        region,
        {{region.Size.x, 0}, {0, region.Size.y}, Vec2{column, std::round(at.y)} + region.Offset},
        ink);
  }

  const AtlasRegion& region = RegionOf(glyph, 0);
  const float unit = glyph.Size / _rasterSize;
  const Vec2 middle = region.Offset + region.Size / 2.0f;
  const Vec2 size = region.Size * scale;
  // Scales about the middle of the glyph, so a growing letter stays centred in its place.
  const Affine inRaster{{size.x, 0}, {0, size.y}, middle - size / 2.0f};
  // Raster y points down and local y up, hence the minus signs: a point 10 above the baseline
  // leans 2 to the right.
  const Affine rasterToLocal{{unit, 0}, {isSlanted ? -kSlant * unit : 0, -unit}, pen};
  const Affine toPixels = warp ? _painter.ToPixels() * *warp : _painter.ToPixels();
  _painter.Blit(region, toPixels * rasterToLocal * inRaster, ink);
}

}  // namespace tessary
