/*
 * Turns local offset, rotation and scale into world values. The setters mark the transform and all
 * below it stale; Refresh rebuilds matrix and depth from the parent's. World setters convert their
 * value and go through the local ones.
 */
#include "platform/engine/scene/transform.h"

#include "platform/engine/scene/world.h"

namespace tessary {

void Transform::SetOffset(Vec3 offset) {
  if (offset == _offset) return;
  if (offset.z != _offset.z) World::MarkStructureChanged();
  _offset = offset;
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == _rotation) return;
  _rotation = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vec2 scale) {
  if (scale == _scale) return;
  _scale = scale;
  Invalidate();
}

Vec3 Transform::Position() const {
  // Asked for before `_worldZ` is read, since Refresh sets both together.
  const Vec2 origin = LocalToWorld().Origin;
  return {origin, _worldZ};
}

// The point goes back through the parent's matrix, while depth is a plain difference: 7 under a
// parent at 5 gives 2.
void Transform::SetPosition(Vec3 position) {
  if (const Transform* parent = ParentTransform()) {
    // Leaves the local z exactly as it is when the world's is kept.
    const float z = position.z == Position().z ? _offset.z : position.z - parent->Position().z;
    position = {parent->InverseTransformPoint(Vec2{position}), z};
  }
  SetLocalPosition(position);
}

float Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() + _rotation : _rotation;
}

void Transform::SetRotation(float degrees) {
  // Under a parent turned by 30, a wanted 90 is stored as 60.
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldScale() * _scale : _scale;
}

const Transform* Transform::ParentTransform() const {
  const SceneObject* parent = Object().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Refresh() const {
  _world = LocalToParent();
  _worldZ = _offset.z;
  if (const Transform* parent = ParentTransform()) {
    // The parent's matrix stands on the left, so a point passes through this transform first.
    _world = parent->LocalToWorld() * _world;
    _worldZ += parent->_worldZ;
  }
  ++_worldVersion;
  _stale = false;
}

void Transform::Invalidate() {
  // An inactive object is still marked stale; only the World is not told.
  if (Object().IsActiveInHierarchy()) World::MarkChanged();
  MarkStale();
}

void Transform::MarkStale() {
  // Everything below a stale transform is stale already.
  if (std::exchange(_stale, true)) return;
  for (SceneObject& child : Object().EachChild()) child.GetTransform().MarkStale();
}

}  // namespace tessary
