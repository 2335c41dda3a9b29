/*
 * Checks a mesh when it is set and later copies it into the draw list, so that Paint can index its
 * lists without further checks.
 */
#include "platform/engine/draw/mesh_graphic.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/painter.h"

namespace tessary {

void MeshGraphic::SetMesh(Mesh mesh) {
  const auto count = std::ssize(mesh.Vertices);
  const auto suits = [count](const auto& list) {
    return list.empty() || std::ssize(list) == count;
  };
  // Everything is checked before the first assignment, so the old mesh survives a throw.
  if (!suits(mesh.Uvs) || !suits(mesh.Colors) || mesh.Triangles.size() % 3 != 0 ||
      std::ranges::any_of(mesh.Triangles,
                          [count](int index) { return index < 0 || index >= count; })) {
    throw std::invalid_argument("The lists of a mesh do not match its vertices");
  }
  _mesh = std::move(mesh);
  // Starts from a vertex, not from the default rectangle, so that the bounds do not take in the
  // origin for a mesh that lies away from it.
  _bounds = count > 0 ? Rect{_mesh.Vertices[0], _mesh.Vertices[0]} : Rect{};
  for (const Vec2 vertex : _mesh.Vertices) _bounds = _bounds.Union({vertex, vertex});
  Repaint();
}

void MeshGraphic::Describe(Fields& f) {
  Graphic::Describe(f);
  f("Sprite", _sprite);
}

void MeshGraphic::Paint(Painter& painter) {
  if (_mesh.Triangles.empty()) return;
  const AtlasRegion* region =
      _sprite && !_mesh.Uvs.empty() ? &painter.RegionOf(_sprite, _sprite.Size()) : nullptr;
  // A sprite without coordinates or without a page falls back to plain colour.
  if (region && region->Page) {
    painter.UsePicture(*region, {Vec2{0}, Vec2{1}});
  } else {
    painter.UsePlain();
  }
  int last = 0;
  for (std::size_t i = 0; i < _mesh.Vertices.size(); ++i) {
    last = painter.Put(
        _mesh.Vertices[i], _mesh.Uvs.empty() ? Vec2{0} : glm::clamp(_mesh.Uvs[i], 0.0f, 1.0f),
        painter.Ink(_mesh.Colors.empty() ? GetColor() : GetColor() * _mesh.Colors[i]));
  }
  // Mesh indices count from 0, those of the list from its first vertex: if four vertices end at
  // 13, `first` is 10 and mesh index 2 becomes 12.
  const int first = last + 1 - static_cast<int>(_mesh.Vertices.size());
  const std::vector<int>& indices = _mesh.Triangles;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    painter.Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

}  // namespace tessary
