// Where an object is: position, rotation and scale within its parent. The y axis points up, and z
// only orders drawing (smaller is nearer). World values are cached until something above moves.
#pragma once

#include <cstdint>

#include "platform/engine/math/affine.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return _offset + Vec3{_origin, 0}; }
  void SetLocalPosition(Vec3 position) { SetOffset(position - Vec3{_origin, 0}); }
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position, _offset.z}); }

  // Degrees, counter-clockwise.
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);

  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

  // The same in the world. Setting a Vec2 keeps z.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3{position, Position().z}); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;

  Affine LocalToParent() const { return Affine::From(Vec2{LocalPosition()}, _rotation, _scale); }
  const Affine& LocalToWorld() const {
    if (_stale) Refresh();
    return _world;
  }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

  // Differs whenever LocalToWorld or the world z may differ: keep it beside what you derive.
  std::uint32_t WorldVersion() const {
    if (_stale) Refresh();
    return _worldVersion;
  }

 protected:
  void SetOffset(Vec3 offset);
  // Marks the world values of this object and of all below it as out of date.
  void Invalidate();

  Vec2 _origin{0};  // The point of the parent that the offset counts from.
  Vec3 _offset{0};
  float _rotation = 0;
  Vec2 _scale{1};

 private:
  friend class SceneObject;

  const Transform* ParentTransform() const;
  void Refresh() const;
  void MarkStale();

  mutable Affine _world;
  mutable float _worldZ = 0;
  mutable std::uint32_t _worldVersion = 0;
  mutable bool _stale = true;
};

}  // namespace tessary
