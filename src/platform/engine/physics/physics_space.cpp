/*
 * Runs a Box2D world for the bodies and colliders that have joined a space. Joining only lists
 * them; the next step builds whatever Box2D objects they lack. Each step then carries moves made
 * by code into Box2D, simulates, writes dynamic bodies back to their transforms and raises the
 * contact events. The _placed map links the two directions: it holds the last agreed position of
 * each body, so that the simulation's own movement is not mistaken for a move by code.
 */
#include "platform/engine/physics/physics_space.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/async/main_loop.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/type_registry.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A move by code smaller than this is taken for the body's own.
constexpr float kPlacementTolerance = 1e-3f;

// Box2D works in metres: 981 units become 9.81.
b2Vec2 ToMeters(Vec2 units) {
  return {units.x / PhysicsSpace2D::kUnitsPerMeter, units.y / PhysicsSpace2D::kUnitsPerMeter};
}

Vec2 ToUnits(b2Vec2 meters) {
  return {meters.x * PhysicsSpace2D::kUnitsPerMeter, meters.y * PhysicsSpace2D::kUnitsPerMeter};
}

b2BodyType ToBox(BodyType2D type) {
  switch (type) {
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Dynamic:
      return b2_dynamicBody;
  }
  // Reached only by a value outside the enum.
  return b2_staticBody;
}

// MakeFixture stores this pointer in each fixture it creates.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D reports contacts in the middle of its step, when nothing may change: they are kept and
// told after it.
class PhysicsSpace2D::ContactListener final : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsSpace2D& space) : _space(space) {}

  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Handles are kept instead of pointers so that Dispatch can ask again whether each collider
    // still exists.
    if (a && b) _space._contacts.push_back({Handle<Collider2D>(*a), Handle<Collider2D>(*b)});
  }

 private:
  PhysicsSpace2D& _space;
};

Seconds PhysicsSpace2D::StepLength() { return MainLoop::kFixedStep; }

// Relies on _gravity being declared before _world: members are initialised in that order, so the
// world is made with the default gravity already set.
PhysicsSpace2D::PhysicsSpace2D()
    : _world(std::make_unique<b2World>(ToMeters(_gravity))),
      _listener(std::make_unique<ContactListener>(*this)) {
  _world->SetContactListener(_listener.get());
}

PhysicsSpace2D::~PhysicsSpace2D() = default;

void PhysicsSpace2D::Describe(Fields& f) { f("Gravity", _gravity); }

void PhysicsSpace2D::SetGravity(Vec2 gravity) {
  _gravity = gravity;
  _world->SetGravity(ToMeters(gravity));
}

void PhysicsSpace2D::FixedUpdate() { Step(StepLength()); }

void PhysicsSpace2D::Step(Seconds length) {
  // Describe exposes _gravity directly, and a write through it bypasses SetGravity, so the value
  // is handed over again at each step.
  _world->SetGravity(ToMeters(_gravity));
  // The order matters. New bodies must exist before positions are compared, moves by code must
  // arrive before the simulation, and events come last, when transforms are up to date and
  // handlers may change the world.
  Build();
  PullTransforms();
  _world->Step(static_cast<float>(length.count()), kVelocityIterations, kPositionIterations);
  PushTransforms();
  Dispatch();
}

void PhysicsSpace2D::OnDestroy() {
  // Members outlive the Box2D objects they point to. With these pointers cleared, a later
  // OnDisable finds no space and does not reach into the discarded world.
  for (RigidBody2D* body : _bodies) {
    body->_space = nullptr;
    body->_body = nullptr;
  }
  for (Collider2D* collider : _colliders) {
    collider->_space = nullptr;
    collider->_fixture = nullptr;
  }
  _bodies.clear();
  _colliders.clear();
  _fixedBodies.clear();
  _placed.clear();
  _contacts.clear();
  _world = std::make_unique<b2World>(ToMeters(_gravity));
}

void PhysicsSpace2D::Join(RigidBody2D& body) {
  body._space = this;
  _bodies.push_back(&body);
}

void PhysicsSpace2D::Leave(RigidBody2D& body) {
  std::erase(_bodies, &body);
  if (body._body) {
    // Its colliders go with it and are made again on a fixed body if they stay.
    for (Collider2D* collider : _colliders) {
      // This must happen before DestroyBody, which frees the fixtures; asking one for its body
      // afterwards would read freed memory.
      if (collider->_fixture && collider->_fixture->GetBody() == body._body)
        collider->_fixture = nullptr;
    }
    // A stale key would make PullTransforms use a destroyed body.
    _placed.erase(body._body);
    _world->DestroyBody(body._body);
  }
  body._body = nullptr;
  body._space = nullptr;
}

void PhysicsSpace2D::Join(Collider2D& collider) {
  collider._space = this;
  _colliders.push_back(&collider);
}

void PhysicsSpace2D::Leave(Collider2D& collider) {
  std::erase(_colliders, &collider);
  if (collider._fixture) {
    b2Body* body = collider._fixture->GetBody();
    body->DestroyFixture(collider._fixture);
    const auto fixed = _fixedBodies.find(&collider.Object());
    // Colliders of one object without a rigid body share a fixed body, so it goes only with the
    // last fixture on it.
    if (fixed != _fixedBodies.end() && fixed->second == body && !body->GetFixtureList()) {
      _placed.erase(body);
      _world->DestroyBody(body);
      _fixedBodies.erase(fixed);
    } else if (RigidBody2D* rigid = collider.AttachedBody(); rigid && rigid->_body == body) {
      // Box2D recomputes the mass from density when a fixture goes, so the body's own mass has to
      // be set again.
      ApplyMass(*rigid);
    }
  }
  collider._fixture = nullptr;
  collider._space = nullptr;
}

// Needs an existing Box2D body, which SetBodyType checks. Changing the type makes Box2D recompute
// the mass from the shapes, hence the ApplyMass.
void PhysicsSpace2D::Retype(RigidBody2D& body) {
  body._body->SetType(ToBox(body._bodyType));
  body._body->SetAwake(true);
  ApplyMass(body);
}

void PhysicsSpace2D::Build() {
  // Bodies are made before fixtures, because BodyOf would otherwise put a rigid body's colliders
  // on a fixed one.
  for (RigidBody2D* body : _bodies) {
    if (body->_body) continue;
    b2BodyDef definition;
    definition.type = ToBox(body->_bodyType);
    definition.position = ToMeters(ToSpace(*body));
    // Transforms use degrees and Box2D radians: 90 becomes about 1.571.
    definition.angle = body->GetTransform().LocalRotation() * std::numbers::pi_v<float> / 180;
    definition.gravityScale = body->_gravityScale;
    body->_body = _world->CreateBody(&definition);
    _placed[body->_body] = ToSpace(*body);
  }
  for (Collider2D* collider : _colliders) {
    if (!collider->_fixture) MakeFixture(*collider);
  }
}

b2Body& PhysicsSpace2D::BodyOf(Collider2D& collider) {
  if (RigidBody2D* rigid = collider.AttachedBody(); rigid && rigid->_space == this && rigid->_body)
    return *rigid->_body;
  // The lookup inserts a null entry for a new object, and the reference lets the lines below fill
  // it in.
  b2Body*& fixed = _fixedBodies[&collider.Object()];
  if (!fixed) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToMeters(ToSpace(collider));
    fixed = _world->CreateBody(&definition);
    _placed[fixed] = ToSpace(collider);
  }
  return *fixed;
}

void PhysicsSpace2D::MakeFixture(Collider2D& collider) {
  b2Body& body = BodyOf(collider);
  const float scale = ScaleOf(collider);
  // An offset of 50 units at scale 2 becomes 1 metre.
  const auto shape = collider.MakeShape(collider.Offset() * scale / kUnitsPerMeter, scale);
  const RigidBody2D* rigid = collider.AttachedBody();
  const PhysicsMaterial2D* material = collider.Material()          ? collider.Material().get()
                                      : rigid && rigid->Material() ? rigid->Material().get()
                                                                   : nullptr;
  b2FixtureDef definition;
  definition.shape = shape.get();
  definition.isSensor = collider.IsTrigger();
  // Any positive density would do: it gives the shapes relative weights, and ApplyMass scales the
  // total.
  definition.density = 1;
  definition.friction = material ? material->Friction() : PhysicsMaterial2D::kDefaultFriction;
  definition.restitution = material ? material->Bounciness() : 0;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider._fixture = body.CreateFixture(&definition);
  if (RigidBody2D* attached = collider.AttachedBody(); attached && attached->_body == &body)
    ApplyMass(*attached);
}

// Every body weighs its own mass, whatever its shapes' areas.
void PhysicsSpace2D::ApplyMass(RigidBody2D& body) {
  if (!body._body) return;
  // Starts again from the mass given by the shapes, not from the one set by an earlier call.
  body._body->ResetMassData();
  b2MassData mass;
  body._body->GetMassData(&mass);
  // Static and kinematic bodies have no mass in Box2D, and the ratio below would divide by zero.
  if (mass.mass <= 0) return;
  const float ratio = body._mass / mass.mass;
  // Box2D gives inertia about the body's origin. The part about the centre of mass is scaled, then
  // the offset part is added for the new mass. With mass 4, inertia 10 and a centre 1 metre away,
  // a body of mass 2 gets (10 - 4) * 0.5 + 2 * 1 = 5.
  mass.I = (mass.I - mass.mass * b2Dot(mass.center, mass.center)) * ratio +
           body._mass * b2Dot(mass.center, mass.center);
  mass.mass = body._mass;
  body._body->SetMassData(&mass);
}

void PhysicsSpace2D::PullTransforms() {
  for (auto& [body, placed] : _placed) {
    const Collider2D* first = body->GetFixtureList() ? ColliderOf(body->GetFixtureList()) : nullptr;
    const Component* holder = nullptr;
    for (const RigidBody2D* rigid : _bodies) {
      if (rigid->_body == body) holder = rigid;
    }
    // A fixed body has no rigid body to ask, but its colliders all sit on one object, so the first
    // gives the position.
    if (!holder) holder = first;
    if (!holder) continue;
    const Vec2 now = ToSpace(*holder);
    if (glm::length(now - placed) <= kPlacementTolerance) continue;
    body->SetTransform(ToMeters(now), body->GetAngle());
    body->SetAwake(true);
    placed = now;
  }
}

void PhysicsSpace2D::PushTransforms() {
  for (RigidBody2D* rigid : _bodies) {
    // Static and kinematic bodies follow their transforms, so only dynamic ones are written back.
    if (!rigid->_body || rigid->_body->GetType() != b2_dynamicBody) continue;
    const Vec2 local = ToUnits(rigid->_body->GetPosition());
    const Vec2 world = GetTransform().TransformPoint(local);
    rigid->GetTransform().SetPosition(world);
    rigid->GetTransform().SetLocalRotation(rigid->_body->GetAngle() * 180 /
                                           std::numbers::pi_v<float>);
    // Reads the position back through the transform, so that rounding on the way does not count as
    // a move in the next PullTransforms.
    _placed[rigid->_body] = ToSpace(*rigid);
  }
}

void PhysicsSpace2D::Dispatch() {
  // Takes the whole list first: a handler may call Step, which would add contacts to the list
  // being walked.
  const std::vector<Contact> contacts = std::exchange(_contacts, {});
  for (const Contact& contact : contacts) {
    // A handler of an earlier contact may have destroyed either collider.
    if (!contact.A || !contact.B) continue;
    Collider2D& a = *contact.A;
    Collider2D& b = *contact.B;
    if (a.IsTrigger() || b.IsTrigger()) {
      // A trigger hears of bodies only, not of other fixed shapes.
      if (a.IsTrigger() && b.AttachedBody() && contact.A) a.TriggerEntered.Raise(b);
      if (b.IsTrigger() && a.AttachedBody() && contact.B && contact.A) b.TriggerEntered.Raise(a);
    } else {
      a.CollisionEntered.Raise(b);
      // The first handler may have destroyed one of the two, so both are checked again.
      if (contact.A && contact.B) b.CollisionEntered.Raise(a);
    }
  }
}

Vec2 PhysicsSpace2D::ToSpace(const Component& component) const {
  return GetTransform().InverseTransformPoint(Vec2(component.GetTransform().Position()));
}

float PhysicsSpace2D::ScaleOf(const Component& component) const {
  const float space = GetTransform().WorldScale().x;
  // Only the x scale counts: an object at world scale 3 in a space at 1.5 gets 2. A space scaled
  // to zero yields 1 to avoid the division.
  return space == 0 ? 1 : component.GetTransform().WorldScale().x / space;
}

Task<> NextPhysicsStep(CancellationToken token) {
  return Yield(LoopTiming::FixedUpdate, std::move(token));
}

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<PhysicsSpace2D, RigidBody2D, CircleCollider2D, BoxCollider2D, PhysicsMaterial2D>();
}

}  // namespace tessary
