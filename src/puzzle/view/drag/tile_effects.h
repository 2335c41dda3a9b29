// What gives a flat tile its weight: it leans into its movement, and rises off its shadow.
#pragma once

#include "platform/core/time/seconds.h"
#include "platform/engine/draw/graphic.h"

namespace tessary::puzzle {

// Tilts a part of its object while the object moves, and for a moment after.
class DraggingEffect final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  static constexpr Seconds kTimeOut = 0.5s;

  void OnEnable() override { _previousPosition = Vec2{GetTransform().Position()}; }
  void OnDisable() override;
  void Start() override { OnEnable(); }
  void LateUpdate() override;
  void ShowTilt();

  Handle<SceneObject> _transformToRotate;
  float _maxAngle = 15;
  float _velocityPerAngleIncrease = 10;
  float _damping = 12;

  Vec2 _previousPosition{0};
  Vec2 _currentAngle{0};  // Degrees about the x axis and about the y axis.
  Seconds _lastTime{};
};

// The cameras have no perspective, so this shows how near its object has come: the body grows and
// its shadow falls away from it.
class HeightEffect final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void LateUpdate() override;

  Handle<SceneObject> _body;
  Handle<Graphic> _shadow;
  float _fullHeight = 0.5f;
  // These three hold at the full height.
  float _growth = 0.15f;
  Vec2 _shadowOffset{0};
  float _shadowAlpha = 0.25f;
};

}  // namespace tessary::puzzle
