// The shapes that physics sees. A collider on an object with a RigidBody2D moves with that body;
// one on an object without it is fixed. A trigger is crossed freely and only reports what enters.
#pragma once

#include <memory>

#include "platform/core/events/event.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/physics/physics_material.h"
#include "platform/engine/scene/component.h"

class b2Fixture;
class b2Shape;

namespace tessary {

class PhysicsSpace2D;
class RigidBody2D;

class Collider2D : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  // Offset and sizes are in the object's own space.
  Vec2 Offset() const { return _offset; }
  // Null for a fixed collider.
  RigidBody2D* AttachedBody() const;
  // Overrides the body's material when set.
  const std::shared_ptr<PhysicsMaterial2D>& Material() const { return _material; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  // After the physics step in which a body's collider first touched this trigger.
  Event<Collider2D&> TriggerEntered;
  // After the step in which another collider first touched this one; neither is a trigger.
  Event<Collider2D&> CollisionEntered;

  void Describe(Fields& f) override;

 protected:
  friend class PhysicsSpace2D;

  // The shape in the space's units, with `scale` from the object's units to those.
  virtual std::unique_ptr<b2Shape> MakeShape(Vec2 center, float scale) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _isTrigger = false;
  Vec2 _offset{0};
  std::shared_ptr<PhysicsMaterial2D> _material;
  PhysicsSpace2D* _space = nullptr;
  b2Fixture* _fixture = nullptr;
};

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void Describe(Fields& f) override;

 private:
  std::unique_ptr<b2Shape> MakeShape(Vec2 center, float scale) const override;

  float _radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 Size() const { return _size; }
  void Describe(Fields& f) override;

 private:
  std::unique_ptr<b2Shape> MakeShape(Vec2 center, float scale) const override;

  Vec2 _size{1};
};

}  // namespace tessary
