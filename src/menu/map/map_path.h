// The course of a road on the map: a chain of cubic curves through anchors, with two control
// points between each pair, which can also place themselves. Sampled at an even spacing it gives
// the road's points.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/engine/math/vector.h"

namespace tessary::menu {

namespace PathBezier {
// The parameter is clamped to 0 ... 1.
Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t);
Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
}  // namespace PathBezier

class MapPath {
 public:
  MapPath() : MapPath(Vec2{0}) {}
  // One segment, arching over the centre.
  explicit MapPath(Vec2 centre);

  // Anchors stand at the indices divisible by 3.
  Vec2 operator[](int index) const { return _points.at(static_cast<std::size_t>(index)); }
  int NumPoints() const { return static_cast<int>(_points.size()); }
  int NumSegments() const { return NumPoints() / 3; }
  bool AutoSetControlPoints() const { return _autoSetControlPoints; }
  void SetAutoSetControlPoints(bool automatic);
  // Places the controls again if they place themselves, as after reading a stored path.
  void RefreshControlPoints() {
    if (_autoSetControlPoints) AutoSetAllControlPoints();
  }

  void AddSegment(Vec2 anchor);
  void SplitSegment(Vec2 anchor, int segment);
  // Only while more than two segments are left.
  void DeleteSegment(int anchorIndex);
  // A control point stays where it is while the controls place themselves.
  void MovePoint(int index, Vec2 position);
  std::vector<Vec2> GetPointsInSegment(int segment) const;
  // Relative to `origin`; none without a segment.
  std::optional<std::vector<Vec2>> CalculateEvenlySpacedPoints(float spacing, Vec2 origin,
                                                               float resolution) const;

  void Describe(Fields& f);

 private:
  void AutoSetAllControlPoints();
  void AutoSetAllAffectedControlPoints(int anchorIndex);
  void AutoSetAnchorControlPoints(int anchorIndex);
  void AutoSetStartAndEndControls();
  int LoopIndex(int index) const { return (index + NumPoints()) % NumPoints(); }
  Vec2& At(int index) { return _points.at(static_cast<std::size_t>(index)); }

  std::vector<Vec2> _points;
  bool _autoSetControlPoints = false;
};

}  // namespace tessary::menu
