/*
 * Gives tiles an impression of depth, worked out anew in each late update from the object's
 * position. DraggingEffect gathers movement into a damped angle and shows it on another object as
 * a rotation and a vertical squash. HeightEffect turns nearness along z into the size of a body
 * and the place and alpha of its shadow.
 */
#include "puzzle/view/drag/tile_effects.h"

#include "platform/core/async/main_loop.h"

namespace tessary::puzzle {

namespace {

// Below these a tile counts as lying flat, so that it is drawn sharp.
constexpr float kLeastAngle = 0.2f;
constexpr float kLeastHeight = 0.05f;

}  // namespace

void DraggingEffect::Describe(Fields& f) {
  f("TransformToRotate", _transformToRotate)("MaxAngle", _maxAngle)("Damping", _damping);
  f("VelocityPerAngleIncrease", _velocityPerAngleIncrease);
}

void DraggingEffect::OnDisable() {
  _currentAngle = Vec2{0};
  if (_transformToRotate) ShowTilt();
}

void DraggingEffect::LateUpdate() {
  const MainLoop& loop = MainLoop::Current();
  const auto seconds = static_cast<float>(loop.DeltaTime().count());
  if (seconds <= 0) return;

  const Vec2 position{GetTransform().Position()};
  const Vec2 moved = position - _previousPosition;
  if (loop.Time() < _lastTime + kTimeOut) {
    _currentAngle += Vec2{moved.y, -moved.x} * _velocityPerAngleIncrease;
    // With the default values at 60 frames a second, a fifth of the angle goes each frame, so a
    // steady 0.1 units a frame adds 1 degree and settles at 4. Clamp01 keeps a long frame from
    // swinging the tilt past zero.
    _currentAngle -= _currentAngle * Clamp01(seconds * _damping);
    _currentAngle = glm::clamp(_currentAngle, -_maxAngle, _maxAngle);
    ShowTilt();
  }
  // A step too small to count leaves the old position, so slow creeping adds up until it does
  // count. After a rest longer than the time-out, the first step only restarts the clock.
  if (glm::dot(moved, moved) >= 1e-10f) {
    _lastTime = loop.Time();
    _previousPosition = position;
  }
}

// In the plane, a sideways tilt is a lean and a forward one a foreshortening.
void DraggingEffect::ShowTilt() {
  const Vec2 angle = glm::length(_currentAngle) < kLeastAngle ? Vec2{0} : _currentAngle;
  RectTransform& tilted = _transformToRotate->GetTransform();
  tilted.SetLocalRotation(angle.y);
  tilted.SetLocalScale(Vec2{1, std::cos(glm::radians(angle.x))});
}

void HeightEffect::Describe(Fields& f) {
  f("Body", _body)("Shadow", _shadow)("FullHeight", _fullHeight)("Growth", _growth);
  f("ShadowOffset", _shadowOffset)("ShadowAlpha", _shadowAlpha);
}

void HeightEffect::LateUpdate() {
  // Nearer means a smaller z. With the default values a z of -0.275 gives a height of 0.5, and so
  // a body scale of 1.075.
  const float height = InverseLerp(kLeastHeight, _fullHeight, -GetTransform().Position().z);
  _body->GetTransform().SetLocalScale(1 + _growth * height);
  _shadow->GetTransform().SetLocalPosition(_shadowOffset * height);
  _shadow->SetAlpha(_shadowAlpha * height);
}

}  // namespace tessary::puzzle
