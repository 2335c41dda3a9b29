// Makes an object of the world, such as a tile or a cell, findable under a screen point.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/scene/scene_object.h"

namespace tessary {

class Camera;

class BoxCollider final : public Component {
 public:
  // In the object's own space.
  Rect LocalBounds() const { return Rect::FromCenter(_center, _boxSize); }
  Rect WorldBounds() const { return GetTransform().LocalToWorld().Bounds(LocalBounds()); }
  void SetCenter(Vec2 center) { _center = center; }
  void SetBoxSize(Vec2 size) { _boxSize = size; }

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 _center{0};
  Vec2 _boxSize{1};
};

struct ColliderHit {
  BoxCollider* Collider = nullptr;
  Vec3 Point{0};  // In the world.
};

// The nearest collider under the point. Of two at the same depth the smaller wins, so a cell is
// found before the board that it lies on. Colliders that `passOver` names are left out.
std::optional<ColliderHit> RaycastColliders(
    const Camera& camera, Vec2 screenPoint,
    const std::function<bool(const BoxCollider&)>& passOver = {});

}  // namespace tessary
