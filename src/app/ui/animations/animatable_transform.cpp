/*
 * Moves or scales an object between two ends in proportion to a progress value. Unless progress is
 * at its resting value, each late update blends the ends and hands the result to the subclass,
 * which knows how to read, match and apply its own kind of value. Ends that follow other objects
 * are recomputed on the way, so they replace values set directly.
 */
#include "app/ui/animations/animatable_transform.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr float kRestingDistanceSquared = 1e-10f;

}  // namespace

void AnimatableTransform::SetupAnimation(SceneObject& to) {
  _from = Current();
  _toTransform = to;
}

void AnimatableTransform::SetEnds(Vec3 from, Vec3 to) {
  _from = from;
  _to = to;
}

void AnimatableTransform::Describe(Fields& f) {
  f("Alpha", _alpha)("AlphaVector", _alphaVector);
  // Two more names for parts of the same vector, so that one axis can be driven alone.
  f("AlphaX", _alphaVector.x)("AlphaY", _alphaVector.y);
  f("PrevAlpha", _prevAlpha)("PrevAlphaVector", _prevAlphaVector);
  f("SeparateAxises", _separateAxises)("AlwaysUpdate", _alwaysUpdate);
  f("FromTransform", _fromTransform)("ToTransform", _toTransform);
}

void AnimatableTransform::LateUpdate() {
  if (_separateAxises) {
    // Ends that follow other objects keep up even while the motion rests.
    RefreshEnds();
    const Vec3 change = _alphaVector - _prevAlphaVector;
    if (glm::dot(change, change) < kRestingDistanceSquared && !_alwaysUpdate) return;
    _alphaVector = glm::max(_alphaVector, 0.0f);
    Apply(_from + (_to - _from) * _alphaVector);
    return;
  }
  // The comparison is with the fixed resting value, not with the last frame, so a progress held at
  // 1 applies the end again each frame.
  if (_alpha == _prevAlpha && !_alwaysUpdate) return;
  // Only the lower side is limited: from 10 to 20, a progress of -0.5 gives 10 and 1.2 gives 22.
  _alpha = std::max(_alpha, 0.0f);
  RefreshEnds();
  Apply(_from + (_to - _from) * _alpha);
}

void AnimatableTransform::RefreshEnds() {
  if (_fromTransform) _from = Matching(_fromTransform->GetTransform());
  if (_toTransform) _to = Matching(_toTransform->GetTransform());
}

void AnimatablePosition::Describe(Fields& f) {
  AnimatableTransform::Describe(f);
  f("UseLocalPosition", _useLocalPosition)("FromPosition", _from)("ToPosition", _to);
}

Vec3 AnimatablePosition::Current() const {
  return _useLocalPosition ? GetTransform().LocalPosition() : GetTransform().Position();
}

Vec3 AnimatablePosition::Matching(const RectTransform& other) const {
  const Vec3 world = other.Position();
  // Without a parent, local and world positions are the same.
  if (!_useLocalPosition || !Object().Parent()) return world;
  const RectTransform& parent = Object().Parent()->GetTransform();
  return {parent.InverseTransformPoint(Vec2{world}), world.z - parent.Position().z};
}

void AnimatablePosition::Apply(Vec3 value) {
  if (_useLocalPosition) return GetTransform().SetLocalPosition(value);
  GetTransform().SetPosition(value);
}

void AnimatableScale::Describe(Fields& f) {
  AnimatableTransform::Describe(f);
  f("FromScale", _from)("ToScale", _to);
}

Vec3 AnimatableScale::Matching(const RectTransform& other) const {
  const SceneObject* parent = Object().Parent();
  const Vec2 parentScale = parent ? parent->GetTransform().WorldScale() : Vec2{1};
  // Under a parent that has shrunk to nothing, no scale would match.
  if (parentScale.x == 0 || parentScale.y == 0) return Current();
  // Matching a world scale of 2 under a parent at 0.5 takes a local scale of 4.
  return {other.WorldScale() / parentScale, 1};
}

}  // namespace tessary
