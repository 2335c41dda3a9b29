// Draws triangles that code has made, in its colour and, if it has one, with its sprite.
#pragma once

#include <vector>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct Mesh {
  std::vector<Vec2> Vertices;  // in the object's own space
  std::vector<int> Triangles;  // three indices each
  // Either empty or one for each vertex. (0, 0) is the sprite's bottom left corner.
  std::vector<Vec2> Uvs;
  std::vector<Color> Colors;

  bool operator==(const Mesh&) const = default;
};

class MeshGraphic final : public Graphic {
 public:
  MeshGraphic() { SetRaycastTarget(false); }

  const Mesh& GetMesh() const { return _mesh; }
  // Throws for a mesh whose lists do not agree.
  void SetMesh(Mesh mesh);
  void SetSprite(Sprite sprite) { Change(_sprite, sprite); }

  void Describe(Fields& f) override;

 private:
  void Paint(Painter& painter) override;
  Rect PaintBounds() const override { return _bounds; }

  Mesh _mesh;
  Rect _bounds;
  Sprite _sprite;
};

}  // namespace tessary
