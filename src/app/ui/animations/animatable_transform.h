// Motion whose ends are chosen by code and whose pace is chosen by a clip: the clip drives `Alpha`
// (or `AlphaX` and `AlphaY`, which bend the path), and the object follows late in the frame.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace tessary {

class AnimatableTransform : public Component {
 public:
  // At rest (0, unless authored otherwise) the object is left alone; above 1 it overshoots.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  Vec3 AlphaVector() const { return _alphaVector; }
  void SetAlphaVector(Vec3 alpha) { _alphaVector = alpha; }

  // From where the object is now to another, which it follows.
  void SetupAnimation(SceneObject& to);

  void Describe(Fields& f) override;

 protected:
  void SetEnds(Vec3 from, Vec3 to);

  virtual Vec3 Current() const = 0;
  // The value that would make this object match the other.
  virtual Vec3 Matching(const RectTransform& other) const = 0;
  virtual void Apply(Vec3 value) = 0;

  Vec3 _from{0};
  Vec3 _to{0};

 private:
  void LateUpdate() final;
  void RefreshEnds();

  float _alpha = 0;
  Vec3 _alphaVector{0};
  // The progress at which the object rests. Authored, and never written.
  float _prevAlpha = 0;
  Vec3 _prevAlphaVector{0};
  bool _separateAxises = false;
  bool _alwaysUpdate = false;
  Handle<SceneObject> _fromTransform;
  Handle<SceneObject> _toTransform;
};

class AnimatablePosition final : public AnimatableTransform {
 public:
  using AnimatableTransform::SetupAnimation;
  void SetupAnimation(Vec3 to) { SetEnds(Current(), to); }
  void SetupAnimation(Vec3 from, Vec3 to) { SetEnds(from, to); }

  void Describe(Fields& f) override;

 private:
  Vec3 Current() const override;
  Vec3 Matching(const RectTransform& other) const override;
  void Apply(Vec3 value) override;

  bool _useLocalPosition = false;
};

class AnimatableScale final : public AnimatableTransform {
 public:
  using AnimatableTransform::SetupAnimation;
  void SetupAnimation(Vec2 to) { SetEnds(Current(), {to, 1}); }
  void SetupAnimation(Vec2 from, Vec2 to) { SetEnds({from, 1}, {to, 1}); }

  Vec2 FromScale() const { return Vec2{_from}; }
  Vec2 ToScale() const { return Vec2{_to}; }

  void Describe(Fields& f) override;

 private:
  Vec3 Current() const override { return {GetTransform().LocalScale(), 1}; }
  Vec3 Matching(const RectTransform& other) const override;
  void Apply(Vec3 value) override { GetTransform().SetLocalScale(Vec2{value}); }
};

}  // namespace tessary
