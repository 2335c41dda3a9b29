/*
 * Writes shapes into a draw list as vertices in window pixels, indices and batches. Begin sets the
 * transform and clip; UsePlain or UsePicture then chooses the texture and the mapping that Put
 * applies. Triangle adds to the last batch, so a texture has to be in use before it is called.
 * Pictures are fetched from the atlas at a resolution that suits their size on screen.
 */
#include "platform/engine/draw/painter.h"

#include <cmath>

namespace tessary {
namespace {

// Rounds to the nearest step, so 0.5 gives 128. The channel must lie within 0 to 1, as a float
// that does not fit the byte has no defined conversion.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); }

// Eases overshoot; a value that is not a number counts as 0.
float Unit(float channel) { return channel > 0 ? (channel < 1 ? channel : 1) : 0; }

}  // namespace

Pixel Premultiplied(Color color) {
  const float alpha = Unit(color.A);
  return {Byte(Unit(color.R) * alpha), Byte(Unit(color.G) * alpha), Byte(Unit(color.B) * alpha),
          Byte(alpha)};
}

void Painter::Begin(const Setting& setting) {
  // A new clip does not touch the list yet; it takes effect with the next Use, which opens a batch
  // for it.
  _setting = setting;
  _pixelScale = {glm::length(ToPixels().X), glm::length(ToPixels().Y)};
}

Rect Painter::Snapped(const Rect& rect) const {
  if (!CanSnap()) return rect;
  // The bias keeps an edge in the very middle of a pixel from going either way by rounding errors.
  constexpr float kHalf = 0.503f;
  const Rect exact = ToPixels().Bounds(rect);
  const Vec2 min = glm::floor(exact.Min + kHalf);
  // The far edge stays at least one pixel from the near one, so a thin line does not vanish: 10.2
  // to 10.4 would round to 10 twice and becomes 10 to 11.
  return ToPixels().Inverse().Bounds({min, glm::max(glm::floor(exact.Max + kHalf), min + 1.0f)});
}

float Painter::RasterSize(float pixels) const {
  if (_setting.Movement != Motion::Resizing) return pixels;
  // Rounds up in steps of the square root of 2, from 8 on: 100 has a logarithm of 6.64, doubled
  // 13.3, raised to 14 and halved 7, which gives 128. A thing that grows smoothly thus asks for
  // few different sizes instead of one for each frame.
  return std::exp2(std::ceil(std::log2(std::max(pixels, 8.0f)) * 2) / 2);
}

bool Painter::IsClippedAway(const Rect& rect) const {
  const PixelRect& clip = _setting.Clip;
  return !ToPixels().Bounds(rect).Expanded(1).Overlaps(
      {{clip.Left, clip.Top}, {clip.Right, clip.Bottom}});
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, Vec2 size) {
  const Vec2 stretch = size * _pixelScale / sprite.Size();
  const float longSide = std::max(sprite.Size().x, sprite.Size().y);
  // The axis that is stretched more decides, so the other does not come out too coarse. RasterSize
  // works on pixels, hence the way over the long side and back to a factor.
  const float scale = RasterSize(std::max(stretch.x, stretch.y) * longSide) / longSide;
  const IVec2 resolution = sprite.ResolutionFor(sprite.Size() * scale);
  // Width in the upper half and height in the lower keep the same sprite at two resolutions apart
  // in the atlas.
  const AtlasKey key{sprite.SourceId(), static_cast<std::uint64_t>(resolution.x) << 32 |
                                            static_cast<std::uint64_t>(resolution.y)};
  return _atlas.Get(key, [&] { return Stamp{sprite.Rasterise(resolution)}; });
}

void Painter::Use(const std::shared_ptr<Texture>& texture) {
  std::vector<Batch>& batches = _list.Batches;
  if (!batches.empty() && batches.back().Source == texture && batches.back().Clip == _setting.Clip)
    return;
  // The batch starts at the current end of the indices with a count of 0, which Triangle raises.
  batches.push_back({texture, _setting.Clip, static_cast<int>(_list.Indices.size())});
}

void Painter::UsePlain() {
  // Staying on the atlas page already in use saves a batch between pictures and plain shapes.
  const bool onPage = !_list.Batches.empty() && _list.Batches.back().Source->IsAtlasPage;
  Use(onPage ? _list.Batches.back().Source : _atlas.FirstPage());
  _uvOrigin = Vec2{Atlas::kWhiteUv};
  // With no change per unit, each vertex reads the same white spot, whatever picture point it is
  // given.
  _uvPerUnit = Vec2{0};
}

void Painter::UsePicture(const AtlasRegion& region, const Rect& area) {
  Use(region.Page);
  // Heights rise in the object's space but fall in the texture, hence the minus. The area must
  // have width and height. If it runs from 0 to 1 and v from 0.4 at the top to 0.8 at the bottom,
  // v changes by -0.4 per unit and its origin is 0.8.
  _uvPerUnit = (region.BottomRight - region.TopLeft) / Vec2{area.Width(), -area.Height()};
  _uvOrigin = region.TopLeft - Vec2{area.Min.x, area.Max.y} * _uvPerUnit;
}

int Painter::Put(Vec2 point, Vec2 picturePoint, Pixel ink) {
  const Affine& m = _setting.ToPixels;
  _list.Vertices.push_back({m.X.x * point.x + m.Y.x * point.y + m.Origin.x,
                            m.X.y * point.x + m.Y.y * point.y + m.Origin.y,
                            Unit(_uvOrigin.x + _uvPerUnit.x * picturePoint.x),
                            Unit(_uvOrigin.y + _uvPerUnit.y * picturePoint.y), ink});
  // The index counts from the start of the whole list, not of the batch.
  return static_cast<int>(_list.Vertices.size()) - 1;
}

void Painter::Triangle(int a, int b, int c) {
  _list.Indices.push_back(a);
  _list.Indices.push_back(b);
  _list.Indices.push_back(c);
  _list.Batches.back().IndexCount += 3;
}

void Painter::Quad(int a, int b, int c, int d) {
  // The corners must go round the rim, as the two triangles share the diagonal from a to c.
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void Painter::Fill(const Rect& rect, Pixel ink) {
  const int first = Put(rect.Min, ink);
  Put({rect.Max.x, rect.Min.y}, ink);
  Put(rect.Max, ink);
  Put({rect.Min.x, rect.Max.y}, ink);
  Quad(first, first + 1, first + 2, first + 3);
}

void Painter::Grid(int first, int columns, int rows) {
  for (int row = 0; row + 1 < rows; ++row) {
    // The points must have been put row by row without a gap. The last of a row starts no quad:
    // with 4 columns from 0, the first row uses 0 to 2 as corners, and the first quad is 0, 1, 5,
    // 4.
    for (int at = first + row * columns, end = at + columns - 1; at < end; ++at) {
      Quad(at, at + 1, at + columns + 1, at + columns);
    }
  }
}

void Painter::Blit(const AtlasRegion& region, const Affine& place, Pixel ink) {
  if (!region.Page) return;
  // The place is already in pixels and the texture coordinates come straight from the region, so
  // the transform and mapping are passed over. The mapping stays as it was, so UsePlain or
  // UsePicture must be called again before the next Put.
  Use(region.Page);
  const int first = static_cast<int>(_list.Vertices.size());
  const float x = place.Origin.x, y = place.Origin.y;
  const Vec2 &from = region.TopLeft, &to = region.BottomRight;
  _list.Vertices.push_back({x, y, from.x, from.y, ink});
  _list.Vertices.push_back({x + place.X.x, y + place.X.y, to.x, from.y, ink});
  _list.Vertices.push_back({x + place.X.x + place.Y.x, y + place.X.y + place.Y.y, to.x, to.y, ink});
  _list.Vertices.push_back({x + place.Y.x, y + place.Y.y, from.x, to.y, ink});
  Quad(first, first + 1, first + 2, first + 3);
}

}  // namespace tessary
