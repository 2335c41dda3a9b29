// A body that the physics of its space moves. A static one stays where it is put; a kinematic one
// follows its transform, which code moves; a dynamic one falls, bounces and is pushed.
#pragma once

#include <memory>

#include "platform/core/data/enum_names.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/physics/physics_material.h"
#include "platform/engine/scene/component.h"

class b2Body;

namespace tessary {

class PhysicsSpace2D;

enum class BodyType2D { Static, Kinematic, Dynamic };
TESSARY_ENUM(BodyType2D, Static, Kinematic, Dynamic)

class RigidBody2D final : public Component {
 public:
  BodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(BodyType2D type);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float Mass() const { return _mass; }

  // The colliders of this object that name no material of their own take this one.
  const std::shared_ptr<PhysicsMaterial2D>& Material() const { return _material; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  // In the units of the space, per second. Zero until the body is in a space.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // A change of velocity by impulse / mass, at once. Wakes the body.
  void AddImpulse(Vec2 impulse);

  void Describe(Fields& f) override;

 private:
  friend class PhysicsSpace2D;

  void OnEnable() override;
  void OnDisable() override;

  BodyType2D _bodyType = BodyType2D::Dynamic;
  float _gravityScale = 1;
  float _mass = 1;
  std::shared_ptr<PhysicsMaterial2D> _material;
  // Set by the space while the body is in it.
  PhysicsSpace2D* _space = nullptr;
  b2Body* _body = nullptr;
};

}  // namespace tessary
