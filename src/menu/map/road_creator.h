// A road on a map page: the path that a designer laid, sampled at an even spacing and drawn as a
// strip of triangles.
#pragma once

#include "menu/map/map_path.h"
#include "platform/engine/draw/mesh_graphic.h"

namespace tessary::menu {

class RoadCreator;

class PathCreator final : public Component {
 public:
  void CreatePath();
  void UpdateRoad();
  const MapPath& Path() const { return _mapPath; }
  MapPath& Path() { return _mapPath; }

  Color AnchorColor() const { return _anchorColor; }
  Color ControlColor() const { return _controlColor; }
  Color SegmentColor() const { return _segmentColor; }
  Color SelectedSegmentColor() const { return _selectedSegmentColor; }
  Color ControlLineColor() const { return _controlLineColor; }
  float AnchorDiameter() const { return _anchorDiameter; }
  float ControlDiameter() const { return _controlDiameter; }
  bool DisplayControlPoints() const { return _displayControlPoints; }

  void Describe(Fields& f) override;
  // An edited path draws its road again.
  void OnFieldsChanged() override { Awake(); }

 private:
  void Awake() override {
    _mapPath.RefreshControlPoints();
    UpdateRoad();
  }

  MapPath _mapPath;
  Color _anchorColor{1, 0, 0, 1};
  Color _controlColor{1, 1, 1, 1};
  Color _segmentColor{0, 1, 0, 1};
  Color _selectedSegmentColor{1, 0.92156863f, 0.015686275f, 1};
  Color _controlLineColor{0, 0, 0, 1};
  float _anchorDiameter = 25;
  float _controlDiameter = 15;
  bool _displayControlPoints = true;
  Handle<RoadCreator> _roadCreator;
};

class RoadCreator final : public Component {
 public:
  // Keeps the road it had when the path gives fewer than two points.
  void UpdateRoad();
  Mesh CreateRoadMesh(const std::vector<Vec2>& points) const;
  bool AutoUpdate() const { return _autoUpdate; }

  void Describe(Fields& f) override;

 private:
  void OnFieldsChanged() override { UpdateRoad(); }

  Handle<PathCreator> _pathCreator;
  Handle<MeshGraphic> _canvasRenderer;
  Sprite _material;
  float _spacing = 40;
  float _roadWidth = 1;
  bool _autoUpdate = true;
};

}  // namespace tessary::menu
