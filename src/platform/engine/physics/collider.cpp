/*
 * Ties colliders to the physics space found above them. Enabling joins that space and disabling
 * leaves it; the space calls MakeShape later, when it builds the fixture. Until then a new
 * material is only stored.
 */
#include "platform/engine/physics/collider.h"

#include <box2d/box2d.h>

#include "platform/engine/physics/physics_space.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

void Collider2D::Describe(Fields& f) {
  f("IsTrigger", _isTrigger)("Offset", _offset)("Material", _material);
}

RigidBody2D* Collider2D::AttachedBody() const { return GetComponent<RigidBody2D>(); }

// The collider's own material wins, then the body's, then the defaults. MakeFixture chooses in the
// same order, so it does not matter whether this runs before or after the fixture is made.
void Collider2D::SetMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  if (!_fixture) return;
  const RigidBody2D* body = AttachedBody();
  const PhysicsMaterial2D* used = _material                  ? _material.get()
                                  : body && body->Material() ? body->Material().get()
                                                             : nullptr;
  _fixture->SetRestitution(used ? used->Bounciness() : 0);
  _fixture->SetFriction(used ? used->Friction() : PhysicsMaterial2D::kDefaultFriction);
}

void Collider2D::OnEnable() {
  if (auto* space = GetComponentInParent<PhysicsSpace2D>()) space->Join(*this);
}

void Collider2D::OnDisable() {
  // Null when no space was found or the space was destroyed first.
  if (_space) _space->Leave(*this);
}

void CircleCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f("Radius", _radius);
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(Vec2 center, float scale) const {
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p.Set(center.x, center.y);
  // The centre arrives in metres already; only the radius is converted here.
  circle->m_radius = _radius * scale / PhysicsSpace2D::kUnitsPerMeter;
  return circle;
}

void BoxCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f("Size", _size);
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(Vec2 center, float scale) const {
  auto box = std::make_unique<b2PolygonShape>();
  // SetAsBox wants half extents: 200 by 100 units at scale 1 become 1 by 0.5 metres.
  const Vec2 half = _size * scale / (2 * PhysicsSpace2D::kUnitsPerMeter);
  box->SetAsBox(half.x, half.y, {center.x, center.y}, 0);
  return box;
}

}  // namespace tessary
