/*
 * Moves the container a step each frame. While the first touch lies on the board, Follow eases the
 * container towards a target that the finger drags, and records where it has been. Otherwise Glide
 * spends the velocity that the record gave at release and draws the board back over the view.
 * Forget restarts target and record from the present position, when a touch begins, a lock is held
 * or the content is shifted.
 */
#include "puzzle/view/zoom/pan_2d.h"

#include "puzzle/model/board/cell.h"
#include "puzzle/view/common/frame_pace.h"

namespace tessary::puzzle {

namespace {

// In cells. What is left below this is settled at once, so that the board comes to rest.
constexpr float kAtRest = 0.002f;

// Two fingers pan by their midpoint; more keep the board still.
Touch GestureTouch(const std::vector<Touch>& touches) {
  if (touches.size() == 1) return touches[0];
  if (touches.size() > 2) return {};
  // The second finger's phase counts: its landing starts the drag afresh from the midpoint, so the
  // board does not jump there.
  return {.Phase = touches[1].Phase,
          .Position = (touches[0].Position + touches[1].Position) / 2.0f};
}

}  // namespace

void Pan2D::SetSize(glm::ivec2 size) {
  _size = Vec2{size};
  _collider->SetBoxSize(_size + 1.0f);
}

void Pan2D::OffsetContent(Vec2 offset) {
  RectTransform& content = _content->GetTransform();
  content.SetPosition(Vec2{content.Position()} + offset);
  Forget();
}

void Pan2D::Describe(Fields& f) {
  f("Input", _input)("PannedContainer", _pannedContainer)("Content", _content);
  f("Collider", _collider)("MaxPositions", _maxPositions);
  f("VelocityDamping", _velocityDamping)("OutsideDamping", _outsideDamping);
}

void Pan2D::Update() {
  const std::vector<Touch> touches = _input->GetTouches();
  if (!touches.empty() && _input->RayCast(touches[0].Position)) {
    return Follow(GestureTouch(touches));
  }
  // A finger that slid off the board keeps its drag and can take it up again. A lock hides the
  // touches, so it ends the drag.
  if (touches.empty()) _touchActive = false;
  if (_input->Locked()) {
    _velocity = Vec2{0};
    Forget();
  } else {
    Glide();
  }
}

void Pan2D::Follow(const Touch& touch) {
  const Vec2 point = _input->ScreenPointToWorldPoint(touch.Position);
  if (touch.Phase == TouchPhase::Began) {
    _touchActive = true;
    _previousTouchPoint = point;
    Forget();
  } else if (_touchActive && touch.Phase == TouchPhase::Moved) {
    MoveTarget(point - std::exchange(_previousTouchPoint, point));
  } else if (_touchActive && touch.Phase == TouchPhase::Ended) {
    _velocity = ReleaseVelocity();
    _touchActive = false;
  }

  if (_touchActive) Container().SetLocalPosition(Lerp(Position(), _targetPosition, EasingFactor()));
  _positions.push_back(Position());
  if (Count(_positions) > _maxPositions) _positions.pop_front();
}

void Pan2D::Glide() {
  const Vec2 offset = GetBoundsOffset(Position());
  _velocity *= _velocityDamping;
  if (glm::length(_velocity) < kAtRest) _velocity = Vec2{0};
  // With the default damping, an offset of 1 shrinks by 0.04 when one frame has elapsed. The clamp
  // keeps a long frame from pulling past the edge.
  const float pull = glm::length(offset) < kAtRest ? 1 : FramesElapsed() * (1 - _outsideDamping);
  Container().SetLocalPosition(Position() + FramesElapsed() * _velocity - Clamp01(pull) * offset);
}

void Pan2D::Forget() {
  _targetPosition = Position();
  _positions.clear();
}

void Pan2D::MoveTarget(Vec2 worldDelta) {
  // Local over world scale undoes the scale of the parents: at 2 and 4, a world step of 1 becomes
  // 0.5.
  const Vec2 delta = worldDelta * Container().LocalScale().x / Container().WorldScale().x;
  _targetPosition += delta;
  const Vec2 outside = glm::abs(GetBoundsOffset(_targetPosition));
  // The further past an edge, the less the board follows.
  if (outside != Vec2{0}) _targetPosition -= delta * glm::min(2.0f * outside + 0.1f, 1.0f);
}

Vec2 Pan2D::ReleaseVelocity() const {
  if (_positions.empty()) return _velocity;
  const Vec2 travelled = Position() - _positions.front();
  // Travel under 0.1, or fewer than three recorded frames, leaves the board where it was let go.
  if (glm::dot(travelled, travelled) < 0.01f || _positions.size() < 3) return Vec2{0};
  return travelled / static_cast<float>(_positions.size());
}

Vec2 Pan2D::GetBoundsOffset(Vec2 position) const {
  const float zoom = Container().LocalScale().x;
  const Vec2 centre = position + zoom * Vec2{_content->GetTransform().LocalPosition()};
  // At zoom 2 a board 8 cells wide spans 16, so its centre may stray 4 either way. At zoom 1 or
  // less it has no play.
  const Vec2 play = std::max(zoom - 1, 0.0f) * _size / 2.0f;
  return centre - glm::clamp(centre, -play, play);
}

}  // namespace tessary::puzzle
