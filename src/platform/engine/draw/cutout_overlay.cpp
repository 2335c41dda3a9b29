/*
 * Draws the cover as one grid of vertices whose alpha comes from the distance to each open hole.
 * Grid lines lie at the overlay's edges and are packed around the holes' corners, where the cover
 * curves.
 */
#include "platform/engine/draw/cutout_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/painter.h"

namespace tessary {
namespace {

constexpr float kMostLinesPerCorner = 32;

bool IsOpen(const Cutout& cutout) { return cutout.Alpha > 0 && !cutout.Bounds.IsEmpty(); }

float RadiusOf(const Cutout& cutout) {
  return std::clamp(cutout.Radius, 0.0f,
                    std::min(cutout.Bounds.Width(), cutout.Bounds.Height()) / 2);
}

// Negative inside.
float DistanceTo(const Cutout& cutout, Vec2 point) {
  const float radius = RadiusOf(cutout);
  // Measured from the centre of the corner's arc. For a hole 100x60 with radius 10, a point 60
  // right of the middle gives (20, -20), so it lies 20 - 10 = 10 outside.
  const Vec2 beyond =
      glm::abs(point - cutout.Bounds.Center()) - cutout.Bounds.Size() / 2.0f + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
         radius;
}

}  // namespace

void CutoutOverlay::Describe(Fields& f) {
  Graphic::Describe(f);
  f("Softness", _softness);
}

// The cover is worked out at the crossings of a grid, which is fine only where the corners are.
void CutoutOverlay::Paint(Painter& painter) {
  if (GetTransform().LocalRect().IsEmpty()) return;
  const std::vector<float> columns = GridLines(0), rows = GridLines(1);
  painter.UsePlain();
  int last = 0;
  for (const float y : rows) {
    for (const float x : columns)
      last = painter.Put({x, y}, painter.Ink(GetColor().WithAlpha(Alpha() * CoverAt({x, y}))));
  }
  const int width = static_cast<int>(columns.size()), height = static_cast<int>(rows.size());
  painter.Grid(last + 1 - width * height, width, height);
}

std::vector<float> CutoutOverlay::GridLines(int axis) const {
  const Rect& rect = GetTransform().LocalRect();
  std::vector<float> lines{rect.Min[axis], rect.Max[axis]};
  for (const Cutout& cutout : _cutouts) {
    if (!IsOpen(cutout)) continue;
    const float reach = RadiusOf(cutout) + _softness;
    const float steps = std::min(std::ceil(2 * reach / _softness), kMostLinesPerCorner);
    for (float step = 0; step <= steps; ++step) {
      // Runs from half the softness outside the edge to as far past the arc: radius 20 and
      // softness 8 give 7 steps of 4, from -4 to 24.
      const float depth = reach * step / steps - _softness / 2;
      lines.insert(lines.end(), {cutout.Bounds.Min[axis] + depth, cutout.Bounds.Max[axis] - depth});
    }
  }
  // Written as a negation so that a line that is not a number goes too, as sorting could not place
  // it.
  std::erase_if(lines,
                [&](float line) { return !(line >= rect.Min[axis] && line <= rect.Max[axis]); });
  std::ranges::sort(lines);
  return lines;
}

float CutoutOverlay::CoverAt(Vec2 point) const {
  float cover = 1;
  for (const Cutout& cutout : _cutouts) {
    // On the outline a hole is half open; with softness 8 it is fully so 4 inside and shut 4
    // outside. Holes multiply, so two at half leave a quarter.
    if (IsOpen(cutout))
      cover *= 1 - cutout.Alpha * Clamp01(0.5f - DistanceTo(cutout, point) / _softness);
  }
  return cover;
}

}  // namespace tessary
