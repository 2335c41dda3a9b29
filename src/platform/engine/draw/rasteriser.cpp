/*
 * Draws the triangles of a draw list into a bitmap in software. Each batch is clipped to the
 * wanted area, and each of its triangles is sorted from the top down, cut into rows of pixels and
 * filled by the cheapest of three span loops. Colours are premultiplied throughout. Batches and
 * triangles must keep their order, since each blends over what earlier ones left in the target.
 */
#include "platform/engine/draw/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tessary {
namespace {

// A value that varies linearly over a triangle.
struct Plane {
  // AtOrigin is the value at the triangle's top corner, and dx and dy are measured from that
  // corner.
  float AtOrigin, PerX, PerY;

  float At(float dx, float dy) const { return AtOrigin + PerX * dx + PerY * dy; }
};

[[gnu::always_inline]] inline std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

[[gnu::always_inline]] inline void Blend(Pixel& under, int r, int g, int b, int a) {
  const int keep = 255 - a;
  under = {Byte(r + (under.R * keep + 127) / 255), Byte(g + (under.G * keep + 127) / 255),
           Byte(b + (under.B * keep + 127) / 255), Byte(a + (under.A * keep + 127) / 255)};
}

// Reads a bitmap with bilinear filtering, where u and v run from 0 to 1 across it. It keeps a bare
// pointer to the pixels, so the bitmap must outlive it, and it steps between rows by the width
// alone.
class Sampler {
 public:
  explicit Sampler(const Bitmap& bitmap)
      : _pixels(bitmap.Row(0)), _width(bitmap.Width()), _height(bitmap.Height()) {}

  [[gnu::always_inline]] Pixel At(float u, float v) const {
    // In 256ths of a texel.
    const int x = Clamp(u * static_cast<float>(_width) * 256 - 127.5f, (_width - 1) * 256);
    const int y = Clamp(v * static_cast<float>(_height) * 256 - 127.5f, (_height - 1) * 256);
    const int fx = x & 255, fy = y & 255;
    const Pixel* top = _pixels + (y >> 8) * _width + (x >> 8);
    if (fx == 0 && fy == 0) return *top;
    const Pixel* bottom = fy ? top + _width : top;
    const std::uint64_t wa = (256 - fx) * (256 - fy), wb = fx * (256 - fy), wc = (256 - fx) * fy,
                        wd = fx * fy;
    // Two channels a sum, each in a half of 64 bits: the weights add up to 65536, so neither half
    // spills into the other, and the rounding is that of one channel at a time.
    const auto mix = [&](std::uint64_t (*pair)(Pixel)) {
      return pair(top[0]) * wa + pair(top[fx ? 1 : 0]) * wb + pair(bottom[0]) * wc +
             pair(bottom[fx ? 1 : 0]) * wd + kHalfOfEach;
    };
    // Red sums in the low half and blue in the high one. Dividing by 65536 puts the results at
    // bits 16 and 48, which the shifts below pick out.
    const std::uint64_t redBlue = mix([](Pixel p) { return p.R | std::uint64_t{p.B} << 32; });
    const std::uint64_t greenAlpha = mix([](Pixel p) { return p.G | std::uint64_t{p.A} << 32; });
    return {static_cast<std::uint8_t>(redBlue >> 16), static_cast<std::uint8_t>(greenAlpha >> 16),
            static_cast<std::uint8_t>(redBlue >> 48), static_cast<std::uint8_t>(greenAlpha >> 48)};
  }

 private:
  [[gnu::always_inline]] static int Clamp(float value, int most) {
    return value <= 0 ? 0 : value >= static_cast<float>(most) ? most : static_cast<int>(value);
  }

  // Half of 65536 in each half, so that the shifts round to nearest instead of down.
  static constexpr std::uint64_t kHalfOfEach = 32768 | std::uint64_t{32768} << 32;

  const Pixel* _pixels;
  int _width, _height;
};

// Fills one triangle. It holds references to its corners and sampler, so it must not outlive them.
// _area is twice the signed area; either sign works, because Through divides it out again.
class Triangle {
 public:
  // The corners are given from the top down.
  Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Sampler& sampler)
      : _a(a),
        _b(b),
        _c(c),
        _sampler(sampler),
        _area((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) {}

  void Draw(Bitmap& target, const PixelRect& clip) {
    // A sliver without area would make Through divide by nearly nothing, and a corner that is not
    // finite has no pixels to find.
    if (!std::isfinite(_area) || std::abs(_area) < 1e-6f) return;
    Interpolate();
    const int bottom = FirstPixelFrom(_c.Y, clip.Top, clip.Bottom);
    for (int y = FirstPixelFrom(_a.Y, clip.Top, clip.Bottom); y < bottom; ++y) {
      const float centre = static_cast<float>(y) + 0.5f;
      const float longSide = Crossing(_a, _c, centre);
      // The long side spans every row, while the short side changes at the middle corner. A level
      // top or bottom edge is never chosen, as no row centre lies strictly between its ends, so
      // Crossing does not divide by zero.
      const float shortSide = centre < _b.Y ? Crossing(_a, _b, centre) : Crossing(_b, _c, centre);
      const int from = FirstPixelFrom(std::min(longSide, shortSide), clip.Left, clip.Right);
      const int to = FirstPixelFrom(std::max(longSide, shortSide), clip.Left, clip.Right);
      if (_isPlain) {
        FillSpan(target.Row(y) + from, to - from);
      } else {
        ShadeSpan(target.Row(y), from, to, centre - _a.Y);
      }
    }
  }

 private:
  // The first pixel whose centre is at or past the edge: 2.5 gives 2, and 2.6 gives 3. Used for
  // both the start and the exclusive end, it gives a centre on a shared edge to one triangle
  // alone. Clamping comes before the cast, so far-off coordinates fit an int.
  static int FirstPixelFrom(float edge, int least, int most) {
    return static_cast<int>(
        std::clamp(std::ceil(edge - 0.5f), static_cast<float>(least), static_cast<float>(most)));
  }

  // Going from the upper corner to the lower one makes two triangles that share an edge get the
  // same x for it, leaving no gap or overlap.
  static float Crossing(const Vertex& top, const Vertex& bottom, float y) {
    return top.X + (bottom.X - top.X) * (y - top.Y) / (bottom.Y - top.Y);
  }

  // Solves for the slopes from the values at the three corners. For corners (0, 0), (4, 0), (0, 4)
  // with values 0, 4, 0 the area term is 16, PerX is 1 and PerY is 0.
  Plane Through(float a, float b, float c) const {
    return {a, ((b - a) * (_c.Y - _a.Y) - (c - a) * (_b.Y - _a.Y)) / _area,
            ((c - a) * (_b.X - _a.X) - (b - a) * (_c.X - _a.X)) / _area};
  }

  void Interpolate() {
    _u = Through(_a.U, _b.U, _c.U);
    _v = Through(_a.V, _b.V, _c.V);
    _red = Through(_a.Tint.R, _b.Tint.R, _c.Tint.R);
    _green = Through(_a.Tint.G, _b.Tint.G, _c.Tint.G);
    _blue = Through(_a.Tint.B, _b.Tint.B, _c.Tint.B);
    _alpha = Through(_a.Tint.A, _b.Tint.A, _c.Tint.A);
    _isOneTexel = _a.U == _b.U && _a.U == _c.U && _a.V == _b.V && _a.V == _c.V;
    _texel = _sampler.At(_a.U, _a.V);
    _isOneTint = _a.Tint == _b.Tint && _a.Tint == _c.Tint;
    // An opaque white texel leaves the tint unchanged, so such a triangle needs no sampling or
    // interpolation.
    _isPlain = _isOneTexel && _texel == Pixel{255, 255, 255, 255} && _a.Tint == _b.Tint &&
               _a.Tint == _c.Tint;
  }

  void FillSpan(Pixel* pixels, int count) const {
    const Pixel tint = _a.Tint;
    if (tint.A == 255) {
      for (int x = 0; x < count; ++x) pixels[x] = tint;
    } else {
      for (int x = 0; x < count; ++x) Blend(pixels[x], tint.R, tint.G, tint.B, tint.A);
    }
  }

  void ShadeSpan(Pixel* row, int from, int to, float dy) const {
    const float dx = static_cast<float>(from) + 0.5f - _a.X;
    const float u = _u.At(dx, dy), v = _v.At(dx, dy);
    const float r = _red.At(dx, dy), g = _green.At(dx, dy), b = _blue.At(dx, dy),
                a = _alpha.At(dx, dy);
    if (_isOneTint) return ShadeTintedSpan(row, from, to, u, v);
    for (int x = from; x < to; ++x) {
      // Each value is worked out from the start of the span rather than added up, so rounding
      // errors do not build up along it.
      const float step = static_cast<float>(x - from);
      const Pixel t = _isOneTexel ? _texel : _sampler.At(u + _u.PerX * step, v + _v.PerX * step);
      // This tests the texel's alpha, not the tint's: additive ink has zero alpha and must still
      // be drawn.
      if (t.A == 0) continue;
      // Alpha is clamped here because Blend subtracts it from 255; the colours are clamped after
      // Blend's sum.
      Blend(row[x], static_cast<int>((r + _red.PerX * step) * t.R / 255 + 0.5f),
            static_cast<int>((g + _green.PerX * step) * t.G / 255 + 0.5f),
            static_cast<int>((b + _blue.PerX * step) * t.B / 255 + 0.5f),
            Byte(static_cast<int>((a + _alpha.PerX * step) * t.A / 255 + 0.5f)));
    }
  }

  // Most triangles carry one tint at all three corners, most often none, and most texels are
  // either clear or opaque: the same sums, with what they do not need left out.
  void ShadeTintedSpan(Pixel* row, int from, int to, float u, float v) const {
    const Pixel tint = _a.Tint;
    const bool isWhite = tint == Pixel{255, 255, 255, 255};
    const auto r = static_cast<float>(tint.R), g = static_cast<float>(tint.G),
               b = static_cast<float>(tint.B), a = static_cast<float>(tint.A);
    for (int x = from; x < to; ++x) {
      const float step = static_cast<float>(x - from);
      const Pixel t = _isOneTexel ? _texel : _sampler.At(u + _u.PerX * step, v + _v.PerX * step);
      if (t.A == 0) continue;
      if (isWhite) {
        if (t.A == 255) {
          row[x] = t;
        } else {
          Blend(row[x], t.R, t.G, t.B, t.A);
        }
        continue;
      }
      Blend(row[x], static_cast<int>(r * t.R / 255 + 0.5f), static_cast<int>(g * t.G / 255 + 0.5f),
            static_cast<int>(b * t.B / 255 + 0.5f), Byte(static_cast<int>(a * t.A / 255 + 0.5f)));
    }
  }

  const Vertex &_a, &_b, &_c;
  const Sampler& _sampler;
  float _area;
  Plane _u{}, _v{}, _red{}, _green{}, _blue{}, _alpha{};
  Pixel _texel{};
  bool _isOneTexel = false;
  bool _isOneTint = false;
  bool _isPlain = false;
};

}  // namespace

Bitmap Rasterise(const DrawList& list) {
  Bitmap target(list.Size, list.Background);
  // The bitmap was made with the background already in it, so the area is not cleared again.
  RasteriseArea(list, {0, 0, list.Size.x, list.Size.y}, target, false);
  return target;
}

void RasteriseArea(const DrawList& list, const PixelRect& area, Bitmap& target, bool isCleared) {
  const PixelRect within = area.Within({0, 0, list.Size.x, list.Size.y});
  if (within.IsEmpty()) return;
  if (isCleared) {
    for (int y = within.Top; y < within.Bottom; ++y)
      std::fill(target.Row(y) + within.Left, target.Row(y) + within.Right, list.Background);
  }
  const auto left = static_cast<float>(within.Left), right = static_cast<float>(within.Right);
  const auto top = static_cast<float>(within.Top), bottom = static_cast<float>(within.Bottom);
  for (const Batch& batch : list.Batches) {
    const PixelRect clip = batch.Clip.Within(within);
    if (clip.IsEmpty()) continue;
    const Sampler sampler(batch.Source->Pixels);
    for (int i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
      const Vertex* a = &list.Vertices[list.Indices[i]];
      const Vertex* b = &list.Vertices[list.Indices[i + 1]];
      const Vertex* c = &list.Vertices[list.Indices[i + 2]];
      // A small area meets few of the frame's triangles; the rest are not set up at all.
      if (std::max({a->X, b->X, c->X}) < left || std::min({a->X, b->X, c->X}) > right ||
          std::max({a->Y, b->Y, c->Y}) < top || std::min({a->Y, b->Y, c->Y}) > bottom)
        continue;
      // Three swaps sort any order: heights 3, 2, 1 become 2, 3, 1, then 2, 1, 3, then 1, 2, 3.
      // Draw relies on this for its long side.
      if (b->Y < a->Y) std::swap(a, b);
      if (c->Y < b->Y) std::swap(b, c);
      if (b->Y < a->Y) std::swap(a, b);
      Triangle(*a, *b, *c, sampler).Draw(target, clip);
    }
  }
}

}  // namespace tessary
