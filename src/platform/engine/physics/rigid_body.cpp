/*
 * Holds a body's settings and passes changes on to Box2D once the space has built a body for it.
 * Setters store their value first, so one set earlier is used at building; velocities and impulses
 * are not stored and do nothing before then.
 */
#include "platform/engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_space.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {
void RigidBody2D::Describe(Fields& f) {
  f("BodyType", _bodyType)("GravityScale", _gravityScale)("Mass", _mass)("Material", _material);
}

void RigidBody2D::SetBodyType(BodyType2D type) {
  _bodyType = type;
  // Whenever _body is set, _space is too: the space sets it first and clears both together.
  if (_body) _space->Retype(*this);
}

void RigidBody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

void RigidBody2D::SetMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  if (!_body) return;
  for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    // Colliders with a material of their own keep it, as in MakeFixture.
    if (collider && collider->Material()) continue;
    fixture->SetRestitution(_material ? _material->Bounciness() : 0);
    fixture->SetFriction(_material ? _material->Friction() : PhysicsMaterial2D::kDefaultFriction);
  }
}

Vec2 RigidBody2D::Velocity() const {
  if (!_body) return Vec2{0};
  const b2Vec2 velocity = _body->GetLinearVelocity();
  return Vec2{velocity.x, velocity.y} * PhysicsSpace2D::kUnitsPerMeter;
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
  if (!_body) return;
  velocity /= PhysicsSpace2D::kUnitsPerMeter;
  _body->SetLinearVelocity({velocity.x, velocity.y});
  _body->SetAwake(true);
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
  if (!_body) return;
  // For mass 2, an impulse of 200 becomes 2 in Box2D and adds 1 metre per second, which Velocity
  // reports as 100 units.
  impulse /= PhysicsSpace2D::kUnitsPerMeter;
  _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void RigidBody2D::OnEnable() {
  if (auto* space = GetComponentInParent<PhysicsSpace2D>()) space->Join(*this);
}

void RigidBody2D::OnDisable() {
  if (_space) _space->Leave(*this);
}

}  // namespace tessary
