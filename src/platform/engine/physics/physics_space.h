// A 2D physics world, laid over the object that holds it: its bodies and colliders are the ones
// below it, their positions are read in its own space, and it steps once every fixed step of the
// frame loop. Positions and speeds are in its units; gravity is in units per second squared.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/scene/component.h"

class b2Body;
class b2World;

namespace tessary {

class Collider2D;
class RigidBody2D;

class PhysicsSpace2D final : public Component {
 public:
  // How long one step is.
  static Seconds StepLength();
  // How many units make one of the engine's metres: it works best with bodies of a few metres.
  static constexpr float kUnitsPerMeter = 100;

  PhysicsSpace2D();
  ~PhysicsSpace2D() override;

  Vec2 Gravity() const { return _gravity; }
  void SetGravity(Vec2 gravity);

  // Runs one step now. The frame loop calls it at every fixed step.
  void Step(Seconds length);

  void Describe(Fields& f) override;

 private:
  friend class Collider2D;
  friend class RigidBody2D;

  struct Contact {
    Handle<Collider2D> A, B;
  };
  class ContactListener;

  void FixedUpdate() override;
  void OnDestroy() override;

  void Join(RigidBody2D& body);
  void Leave(RigidBody2D& body);
  void Join(Collider2D& collider);
  void Leave(Collider2D& collider);
  void Retype(RigidBody2D& body);
  void Build();
  b2Body& BodyOf(Collider2D& collider);
  void MakeFixture(Collider2D& collider);
  void ApplyMass(RigidBody2D& body);
  void PullTransforms();
  void PushTransforms();
  void Dispatch();
  Vec2 ToSpace(const Component& component) const;
  float ScaleOf(const Component& component) const;

  Vec2 _gravity{0, -981};
  std::unique_ptr<b2World> _world;
  std::unique_ptr<ContactListener> _listener;
  std::vector<RigidBody2D*> _bodies;
  std::vector<Collider2D*> _colliders;
  // The bodies of fixed colliders, by their object.
  std::map<const SceneObject*, b2Body*> _fixedBodies;
  // Where each body was last put, so that a move by code is noticed.
  std::map<b2Body*, Vec2> _placed;
  std::vector<Contact> _contacts;
};

// Until the next physics step has run.
[[nodiscard]] Task<> NextPhysicsStep(CancellationToken token = {});

void RegisterPhysicsTypes(class TypeRegistry& types);

}  // namespace tessary
