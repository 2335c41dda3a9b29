/*
 * Turns the path laid on a map page into a flat ribbon mesh. PathCreator owns the path and passes
 * each refresh to its RoadCreator, which reads the path back, samples it and hands the mesh to the
 * canvas renderer. The two hold handles to each other, and an edit of the path shows only when
 * both are linked.
 */
#include "menu/map/road_creator.h"

#include <glm/geometric.hpp>

#include "platform/engine/assets/engine_fields.h"

namespace tessary::menu {
namespace {

constexpr float kFallbackSpacing = 90;
constexpr float kResolution = 1;

}  // namespace

void PathCreator::CreatePath() {
  _mapPath = MapPath(Vec2{0});
  UpdateRoad();
}

void PathCreator::UpdateRoad() {
  if (_roadCreator) _roadCreator->UpdateRoad();
}

void PathCreator::Describe(Fields& f) {
  f("MapPath", _mapPath)("AnchorColor", _anchorColor)("ControlColor", _controlColor);
  f("SegmentColor", _segmentColor)("SelectedSegmentColor", _selectedSegmentColor);
  f("ControlLineColor", _controlLineColor)("AnchorDiameter", _anchorDiameter);
  f("ControlDiameter", _controlDiameter)("DisplayControlPoints", _displayControlPoints);
  f("RoadCreator", _roadCreator);
}

void RoadCreator::UpdateRoad() {
  if (!_pathCreator || !_canvasRenderer) return;
  // Zero or a negative spacing becomes 90, not the field's default of 40.
  const float spacing = _spacing > 0 ? _spacing : kFallbackSpacing;
  const Vec2 origin{GetTransform().LocalPosition()};
  const auto points =
      _pathCreator->Path().CalculateEvenlySpacedPoints(spacing, origin, kResolution);
  if (!points || points->size() < 2) return;
  if (_material) _canvasRenderer->SetSprite(_material);
  _canvasRenderer->SetMesh(CreateRoadMesh(*points));
}

Mesh RoadCreator::CreateRoadMesh(const std::vector<Vec2>& points) const {
  const int n = static_cast<int>(points.size());
  Mesh mesh;
  mesh.Vertices.resize(static_cast<std::size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    const auto at = [&](int index) { return points[static_cast<std::size_t>(index)]; };
    // Adds the steps to both neighbours, so the cross-section at a bend lies between the two
    // segments; an end point has one step only. For (0,0), (10,0), (10,10) the middle sum is
    // (10,10), which gives a forward of about (0.71, 0.71) and a left of (-0.71, 0.71).
    Vec2 forward{0};
    if (i < n - 1) forward += at(i + 1) - at(i);
    if (i > 0) forward += at(i) - at(i - 1);
    const float length = glm::length(forward);
    // Coinciding points, or a path that doubles back on itself, sum to zero. Both vertices then
    // fall on the point instead of being divided by zero.
    forward = length > 1e-5f ? forward / length : Vec2{0};
    const Vec2 left{-forward.y, forward.x};
    mesh.Vertices[static_cast<std::size_t>(2 * i)] = at(i) + left * _roadWidth * 0.5f;
    mesh.Vertices[static_cast<std::size_t>(2 * i + 1)] = at(i) - left * _roadWidth * 0.5f;
  }
  for (int i = 0; i < n - 1; ++i) {
    const int v = 2 * i;
    // Even vertices lie on the left edge and odd ones on the right. Segment 1 has v = 2 and gives
    // the triangles (2, 4, 3) and (3, 4, 5), which share the edge 3-4 and wind the same way.
    mesh.Triangles.insert(mesh.Triangles.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
  }
  return mesh;
}

void RoadCreator::Describe(Fields& f) {
  f("PathCreator", _pathCreator)("CanvasRenderer", _canvasRenderer)("Material", _material);
  f("Spacing", _spacing)("RoadWidth", _roadWidth)("AutoUpdate", _autoUpdate);
}

}  // namespace tessary::menu
