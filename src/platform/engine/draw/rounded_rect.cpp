/*
 * Paints rounded rectangles as loops of vertices joined by quads. Each painting method makes one
 * Outlines, which settles how finely the corners are cut, then puts loops at several insets and
 * joins them by the index of their first vertex. The loops of one Outlines have equally many
 * vertices in the same order, so vertex i of one faces vertex i of another. A soft edge is a ring
 * between a coloured loop and a clear one.
 */
#include "platform/engine/draw/rounded_rect.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessary {
namespace {

constexpr int kMostSegments = 32;
// The bottom corners come first: left to right, then on round the top.
constexpr std::array<Vec2, 4> kCornerSigns{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// Unit vectors round a circle, from the left, in four runs of `segments` + 1.
const std::vector<Vec2>& Directions(int segments) {
  static std::array<std::vector<Vec2>, kMostSegments + 1> tables;
  std::vector<Vec2>& table = tables[segments];
  if (!table.empty()) return table;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= segments; ++step) {
      // Corner 0 runs from 180 to 270 degrees, left to bottom, and each later one a quarter turn
      // on, in the order of kCornerSigns. With no segments each corner gets a single direction.
      const double angle =
          (2 + corner + static_cast<double>(step) / std::max(segments, 1)) * std::numbers::pi / 2;
      table.emplace_back(std::cos(angle), std::sin(angle));
    }
  }
  return table;
}

bool IsRound(Corners corners, Vec2 sign) {
  switch (corners) {
    case Corners::Top:
      return sign.y > 0;
    case Corners::Bottom:
      return sign.y < 0;
    case Corners::Left:
      return sign.x < 0;
    case Corners::Right:
      return sign.x > 0;
    case Corners::All:
      break;
  }
  return true;
}

// Closed loops of equally many vertices, and the triangles within and between them.
class Outlines {
 public:
  Outlines(Painter& painter, const RoundedRect& shape, float blur = 0)
      : _painter(painter), _edge(glm::max(0.5f / painter.PixelScale(), blur)) {
    // Enough segments to stay within an eighth of a pixel of the true arc.
    const float pixels =
        (RadiusOf(shape) + blur) * std::max(painter.PixelScale().x, painter.PixelScale().y);
    // A radius of 25 pixels gives 1.6 * 5 = 8 segments a corner; from 400 pixels on it stays at
    // 32. Blur counts too, as the outermost loop is that much rounder.
    _segments =
        static_cast<int>(std::min<float>(std::ceil(1.6f * std::sqrt(pixels)), kMostSegments));
  }

  // Half the width over which an edge fades.
  Vec2 Edge() const { return _edge; }

  // Returns the index of the loop's first vertex, which relies on the painter numbering vertices
  // consecutively. A negative inset grows the shape; radii change along with it, so the arcs stay
  // concentric.
  int Put(const RoundedRect& shape, Vec2 inset, Shade shade) const {
    const Vec2 centre = shape.Bounds.Center();
    const Vec2 half = glm::max(shape.Bounds.Size() / 2.0f - inset, 0.0f);
    const Vec2 fullRadius = glm::max(RadiusOf(shape) - inset, 0.0f);
    const bool isFlat = shade.Top == shade.Bottom;
    Pixel ink = _painter.Ink(shade.Top);
    const Vec2* direction = Directions(_segments).data();
    int last = 0;
    for (const Vec2 sign : kCornerSigns) {
      // A square corner still puts all its vertices, on one point, to keep the loops alike.
      // Without segments the one direction points along an axis, so any radius would miss the
      // corner.
      const Vec2 radius = _segments > 0 && IsRound(shape.Round, sign) ? fullRadius : Vec2{0};
      const Vec2 pivot = centre + sign * (half - radius);
      for (int step = 0; step <= _segments; ++step, ++direction) {
        const Vec2 point{pivot.x + direction->x * radius.x, pivot.y + direction->y * radius.y};
        if (!isFlat) {
          // Measured against the shape's own bounds, not the inset ones, so that all loops share
          // one gradient.
          ink = _painter.Ink(Lerp(shade.Bottom, shade.Top,
                                  InverseLerp(shape.Bounds.Min.y, shape.Bounds.Max.y, point.y)));
        }
        last = _painter.Put(point, ink);
      }
    }
    return last + 1 - Count();
  }

  // Level strips, rather than a fan of slivers.
  void FillIn(int loop) const {
    // Pairs vertices on the left and right from the bottom up. With 8 segments a quarter is 9
    // vertices: the left index falls from 8 to 0, then wraps to 35 and ends at 27, which makes 17
    // strips.
    const int quarter = Count() / 4;
    const auto left = [&](int level) { return loop + (quarter - 1 - level + Count()) % Count(); };
    for (int level = 0; level + 1 < 2 * quarter; ++level) {
      _painter.Quad(left(level), loop + quarter + level, loop + quarter + level + 1,
                    left(level + 1));
    }
  }

  void Join(int inner, int outer) const { JoinFirst(inner, outer, Count()); }
  void JoinBottoms(int inner, int outer) const { JoinFirst(inner, outer, BottomEnd()); }
  // The last vertex of the bottom corners.
  int BottomEnd() const { return Count() / 2 - 1; }

 private:
  // Two round corners on one side get half of it each; one alone may use it all. For 40 by 20 with
  // a Radius of 30, All gives 10 and Top gives 20.
  static float RadiusOf(const RoundedRect& shape) {
    const Vec2 size = shape.Bounds.Size();
    const bool wide = shape.Round == Corners::Top || shape.Round == Corners::Bottom;
    const bool tall = shape.Round == Corners::Left || shape.Round == Corners::Right;
    return std::max(
        0.0f, std::min({shape.Radius, tall ? size.x : size.x / 2, wide ? size.y : size.y / 2}));
  }

  int Count() const { return 4 * (_segments + 1); }

  void JoinFirst(int inner, int outer, int sides) const {
    for (int i = 0; i < sides; ++i) {
      const int next = i + 1 == Count() ? 0 : i + 1;
      _painter.Quad(inner + i, outer + i, outer + next, inner + next);
    }
  }

  Painter& _painter;
  Vec2 _edge;
  int _segments;
};

constexpr Shade kClear{Color::Clear()};

}  // namespace

void RoundedRect::Fill(Painter& painter, Shade shade, float blur) const {
  if (Bounds.IsEmpty()) return;
  const Outlines outlines(painter, *this, blur);
  // Upright square shapes keep hard edges, so that two of them meet without a seam.
  if (Radius <= 0 && blur <= 0 && painter.IsUpright())
    return outlines.FillIn(outlines.Put(*this, Vec2{0}, shade));
  // The fade straddles the true edge: at one pixel to the unit, from 0.5 inside to 0.5 outside.
  const int inner = outlines.Put(*this, outlines.Edge(), shade);
  outlines.FillIn(inner);
  outlines.Join(inner, outlines.Put(*this, -outlines.Edge(), kClear));
}

void RoundedRect::Stroke(Painter& painter, float width, Color color) const {
  if (Bounds.IsEmpty()) return;
  const Outlines outlines(painter, *this);
  const Vec2 edge = outlines.Edge();
  // At least a pixel deep, or the inner loop would cross the outer one. At one pixel to the unit,
  // a width of 3 puts the loops at -0.5, 0.5, 2.5 and 3.5.
  const Vec2 depth = glm::max(Vec2{width}, 2.0f * edge);
  const int outside = outlines.Put(*this, -edge, kClear);
  const int outer = outlines.Put(*this, edge, {color});
  const int inner = outlines.Put(*this, depth - edge, {color});
  outlines.Join(outer, outside);
  outlines.Join(inner, outer);
  outlines.Join(outlines.Put(*this, depth + edge, kClear), inner);
}

void RoundedRect::FillBelow(Painter& painter, const RoundedRect& face, Color color) const {
  if (Bounds.IsEmpty()) return;
  const Outlines outlines(painter, *this);
  const int outer = outlines.Put(*this, outlines.Edge(), {color});
  const int outside = outlines.Put(*this, -outlines.Edge(), kClear);
  // Just short of the face's solid part, which would show the overlap while it fades.
  const int inner = outlines.Put(face, outlines.Edge() * 0.9f, {color});
  const int innerOutside = outlines.Put(face, -outlines.Edge(), kClear);
  outlines.JoinBottoms(inner, outer);
  outlines.JoinBottoms(outer, outside);
  // The joined bottoms are open at both ends; these quads fade the sides between the face and this
  // shape's bottom corners.
  for (const int end : {0, outlines.BottomEnd()}) {
    painter.Quad(inner + end, outer + end, outside + end, innerOutside + end);
  }
}

}  // namespace tessary
