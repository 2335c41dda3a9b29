/*
 * Edits and samples a chain of cubic curves held in one flat list of points. Anchors and controls
 * alternate as anchor, control, control, anchor, so neighbouring segments share an anchor and
 * every edit has to add or remove three points at a time. When the controls place themselves, an
 * edit recomputes those around the changed anchor and then the two at the ends of the path.
 * Sampling walks all segments in small steps and drops a point each time the distance covered
 * reaches the spacing.
 */
#include "menu/map/map_path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/engine_fields.h"

namespace tessary::menu {
namespace {

// A vector no longer than this counts as having no direction, which avoids dividing by a length
// near zero.
constexpr float kSmallest = 1e-5f;

Vec2 Lerp(Vec2 p, Vec2 q, float t) { return p + (q - p) * t; }

Vec2 Normalised(Vec2 v) {
  const float length = glm::length(v);
  return length > kSmallest ? v / length : Vec2{0};
}

}  // namespace

Vec2 PathBezier::EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Interpolates between interpolated points; the cubic below does the same with two quadratics.
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 PathBezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

MapPath::MapPath(Vec2 centre)
    : _points{centre + Vec2{-1, 0}, centre + Vec2{-0.5f, 0.5f}, centre + Vec2{0.5f, 0.5f},
              centre + Vec2{1, 0}} {}

void MapPath::SetAutoSetControlPoints(bool automatic) {
  // Only a switch from off to on moves the controls. Switching off leaves them where they were
  // placed, ready to be moved by hand.
  if (std::exchange(_autoSetControlPoints, automatic) != automatic && automatic)
    AutoSetAllControlPoints();
}

void MapPath::AddSegment(Vec2 anchor) {
  const Vec2 last = _points.back();
  const Vec2 beforeLast = _points[_points.size() - 2];
  // Mirrors the last control through the last anchor, so the road passes it without a kink: anchor
  // (1, 0) and control (0.5, 0.5) give (1.5, -0.5). The second control lies halfway from there to
  // the new anchor.
  const Vec2 control = 2.0f * last - beforeLast;
  _points.push_back(control);
  _points.push_back((control + anchor) * 0.5f);
  _points.push_back(anchor);
  if (_autoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void MapPath::SplitSegment(Vec2 anchor, int segment) {
  // Inserts between the two controls of the segment, so each old control stays beside its own
  // anchor. For segment 0 the new points take the indices 2 to 4, with the anchor at 3.
  const auto at = _points.begin() + (segment * 3 + 2);
  _points.insert(at, {Vec2{0}, anchor, Vec2{0}});
  if (_autoSetControlPoints) {
    AutoSetAllAffectedControlPoints(segment * 3 + 3);
  } else {
    // The zero vectors inserted above are only placeholders, so the new anchor's controls are
    // placed even when the others are set by hand.
    AutoSetAnchorControlPoints(segment * 3 + 3);
  }
}

void MapPath::DeleteSegment(int anchorIndex) {
  if (NumSegments() <= 2) return;
  // An inner anchor goes with the control on either side of it. An end anchor takes the two
  // controls next to it, so the list still begins and ends with an anchor: of 10 points, deleting
  // anchor 9 removes 7 to 9.
  int first = anchorIndex - 1;
  if (anchorIndex == 0) {
    first = 0;
  } else if (anchorIndex == NumPoints() - 1) {
    first = anchorIndex - 2;
  }
  _points.erase(_points.begin() + first, _points.begin() + first + 3);
}

void MapPath::MovePoint(int index, Vec2 position) {
  const bool anchor = index % 3 == 0;
  if (!anchor && _autoSetControlPoints) return;
  const Vec2 delta = position - At(index);
  At(index) = position;
  if (_autoSetControlPoints) return AutoSetAllAffectedControlPoints(index);
  if (anchor) {
    // Both controls move along with their anchor, which keeps the shape of the bend.
    if (index + 1 < NumPoints()) At(index + 1) += delta;
    if (index - 1 >= 0) At(index - 1) += delta;
    return;
  }
  // The control across the anchor turns to stay in line with the moved one but keeps its own
  // distance. Index 2 belongs to anchor 3 and has 4 opposite; index 1 has none, as nothing lies
  // before the first anchor.
  const bool beforeAnchor = (index + 1) % 3 == 0;
  const int anchorIndex = beforeAnchor ? index + 1 : index - 1;
  const int opposite = beforeAnchor ? index + 2 : index - 2;
  if (opposite < 0 || opposite >= NumPoints()) return;
  const Vec2 pivot = At(anchorIndex);
  const float distance = glm::length(pivot - At(opposite));
  At(opposite) = pivot + Normalised(pivot - position) * distance;
}

std::vector<Vec2> MapPath::GetPointsInSegment(int segment) const {
  // Segment 1 is made of the points 3 to 6, its last anchor being the first of segment 2.
  const auto first = _points.begin() + segment * 3;
  return {first, first + 4};
}

// Lays both controls on one line through the anchor, each at half the distance to the neighbour on
// its side. The second distance is negative, to point the other way: an anchor at (0, 0) between
// (-4, 0) and (2, 0) gets controls at (-2, 0) and (1, 0).
void MapPath::AutoSetAnchorControlPoints(int anchorIndex) {
  const Vec2 anchor = At(anchorIndex);
  Vec2 direction{0};
  std::array<float, 2> distances{0, 0};
  if (anchorIndex - 3 >= 0) {
    const Vec2 offset = At(LoopIndex(anchorIndex - 3)) - anchor;
    direction += Normalised(offset);
    distances[0] = glm::length(offset);
  }
  if (anchorIndex + 3 >= 0) {
    const Vec2 offset = At(LoopIndex(anchorIndex + 3)) - anchor;
    direction -= Normalised(offset);
    distances[1] = -glm::length(offset);
  }
  direction = Normalised(direction);
  for (int side = 0; side < 2; ++side) {
    const int control = anchorIndex + side * 2 - 1;
    if (control >= 0 && control < NumPoints())
      At(LoopIndex(control)) =
          anchor + direction * distances[static_cast<std::size_t>(side)] * 0.5f;
  }
}

// The end controls have a neighbouring anchor on one side only, so each is put halfway between its
// anchor and the next control. Runs after the inner anchors are done, because it reads the
// controls they place.
void MapPath::AutoSetStartAndEndControls() {
  const int n = NumPoints();
  At(1) = (At(0) + At(2)) * 0.5f;
  At(n - 2) = (At(n - 1) + At(n - 3)) * 0.5f;
}

void MapPath::AutoSetAllControlPoints() {
  for (int anchor = 0; anchor < NumPoints(); anchor += 3) AutoSetAnchorControlPoints(anchor);
  AutoSetStartAndEndControls();
}

void MapPath::AutoSetAllAffectedControlPoints(int anchorIndex) {
  for (int anchor = anchorIndex - 3; anchor <= anchorIndex + 3; anchor += 3) {
    if (anchor >= 0 && anchor < NumPoints()) AutoSetAnchorControlPoints(anchor);
  }
  AutoSetStartAndEndControls();
}

std::optional<std::vector<Vec2>> MapPath::CalculateEvenlySpacedPoints(float spacing, Vec2 origin,
                                                                      float resolution) const {
  if (NumSegments() == 0) return std::nullopt;
  std::vector<Vec2> points{_points[0] - origin};
  Vec2 previous = _points[0];
  float run = 0;
  for (int segment = 0; segment < NumSegments(); ++segment) {
    const std::vector<Vec2> p = GetPointsInSegment(segment);
    // The length of the curve is taken as the chord plus half the length of the control polygon.
    // It only sets the number of steps: an estimate of 2 at resolution 1 gives 20.
    const float estimate =
        glm::length(p[0] - p[3]) +
        (glm::length(p[0] - p[1]) + glm::length(p[1] - p[2]) + glm::length(p[2] - p[3])) * 0.5f;
    const float divisions = std::ceil(estimate * resolution * 10);
    for (float t = 0; t <= 1;) {
      // Of zero length, the segment is sampled once, at its end.
      t += divisions > 0 ? 1 / divisions : 2;
      const Vec2 q = PathBezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
      run += glm::length(previous - q);
      // A long step may pass several points. With spacing 1 and a run of 2.5, the first point lies
      // 1.5 back from the sample and the second 0.5 back; the remaining 0.5 counts towards the
      // next point, also across an anchor. The check for a positive spacing keeps the loop from
      // running forever.
      while (spacing > 0 && run >= spacing) {
        const float overshoot = run - spacing;
        const Vec2 point = q + Normalised(previous - q) * overshoot;
        points.push_back(point - origin);
        run = overshoot;
        previous = point;
      }
      previous = q;
    }
  }
  return points;
}

void MapPath::Describe(Fields& f) {
  f("Points", _points)("AutoSetControlPoints", _autoSetControlPoints);
}

}  // namespace tessary::menu
