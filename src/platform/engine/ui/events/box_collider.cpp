/*
 * Keeps a list, one for each world, of the enabled colliders and searches it for the one under a
 * screen point. Colliders enter and leave the list in OnEnable and OnDisable.
 */
#include "platform/engine/ui/events/box_collider.h"

#include <utility>
#include <vector>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

struct EnabledColliders {
  std::vector<BoxCollider*> All;
};

std::vector<BoxCollider*>& Colliders() { return World::Current().System<EnabledColliders>().All; }

// Pairs compare depth first and area only on a tie: (-1, 100) comes before (0, 1), and (0, 1)
// before (0, 100).
std::pair<float, float> DepthThenArea(const BoxCollider& collider) {
  const Rect bounds = collider.WorldBounds();
  return {collider.GetTransform().Position().z, bounds.Width() * bounds.Height()};
}

}  // namespace

void BoxCollider::Describe(Fields& f) { f("Center", _center)("BoxSize", _boxSize); }

void BoxCollider::OnEnable() { Colliders().push_back(this); }

void BoxCollider::OnDisable() { std::erase(Colliders(), this); }

std::optional<ColliderHit> RaycastColliders(
    const Camera& camera, Vec2 screenPoint,
    const std::function<bool(const BoxCollider&)>& passOver) {
  const Vec2 point = camera.ScreenToWorldPoint(screenPoint);
  BoxCollider* nearest = nullptr;
  for (BoxCollider* collider : Colliders()) {
    if (passOver && passOver(*collider)) continue;
    const Affine& toWorld = collider->GetTransform().LocalToWorld();
    // An object scaled to nothing has no inverse to test with.
    if (toWorld.Determinant() == 0) continue;
    // Tested in the collider's own space, so a turned box is hit by its real shape, not by its
    // wider world bounds.
    if (!collider->LocalBounds().Contains(toWorld.Inverse().Point(point))) continue;
    // On a full tie the one enabled earlier stays.
    if (!nearest || DepthThenArea(*collider) < DepthThenArea(*nearest)) nearest = collider;
  }
  if (!nearest) return std::nullopt;
  return ColliderHit{nearest, Vec3{point, nearest->GetTransform().Position().z}};
}

}  // namespace tessary
