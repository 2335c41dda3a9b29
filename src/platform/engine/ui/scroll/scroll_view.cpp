/*
 * Moves a content object inside a clipped view along one axis. Drag events place the content
 * directly, while the wheel and GlideTo just set a target; LateUpdate then measures the finger's
 * speed, springs to a target or back inside the ends, or coasts on the speed left by a drag.
 * Position is kept in the content's anchored position alone, and Offset and MoveTo convert it with
 * the axis's sign. LateUpdate also compares the offset with the last frame's to raise Scrolled.
 */
#include "platform/engine/ui/scroll/scroll_view.h"

#include <cmath>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/rect_mask.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/hit_area.h"

namespace tessary {
namespace {

constexpr float kWheelStep = 200;
// A coast ends below this speed. A spring must also be within kRestDistance of its target.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kSpringRate = 18;        // Per second.
constexpr float kVelocityResponse = 20;  // Per second: how quickly a flick's speed is believed.

// The content follows less and less, and never by more than the view's length.
float RubberBand(float overshoot, float viewLength) {
  constexpr float kGive = 0.55f;
  // The sign of the overshoot is kept. In a view of 200, an overshoot of 100 shows as 55 / 1.275,
  // about 43. A view without length would divide by zero.
  return viewLength > 0 ? overshoot * kGive / (std::abs(overshoot) * kGive / viewLength + 1) : 0;
}

// Content that is scrolled further moves up, or to the left.
float Sign(Orientation axis) { return axis == Orientation::Vertical ? 1 : -1; }

}  // namespace

void ScrollView::Describe(Fields& f) {
  f("Content", _content)("Direction", _direction)("Elastic", _elastic);
  f("Deceleration", _deceleration);
}

void ScrollView::Awake() {
  for (SceneObject& child : Object().EachChild()) {
    if (!_content && child.IsActiveSelf()) _content = child;
  }
  if (!_content) {
    _content = &SceneObject::Create("Content", &Object());
    Content().Fill();
  }
  HitArea::Ensure(Object());
  Object().GetOrAddComponent<RectMask>();

  // Pins the scrolling axis alone; the other keeps its anchors and pivot.
  const auto pinned = [this](Vec2 fraction) {
    fraction[Index(_direction)] = _direction == Orientation::Vertical ? 1 : 0;
    return fraction;
  };
  RectTransform& content = Content();
  // Read before the anchors change, because the size of a stretched rect depends on them, and
  // restored afterwards.
  const Vec2 size = content.Size();
  content.SetAnchors(pinned(content.AnchorMin()), pinned(content.AnchorMax()));
  content.SetPivot(pinned(content.Pivot()));
  content.SetSize(size);
  MoveTo(0);
}

void ScrollView::OnDisable() {
  _drag.reset();
  StopMovement();
}

float ScrollView::Offset() const {
  return _content ? Content().AnchoredPosition()[Index(_direction)] * Sign(_direction) : 0;
}

float ScrollView::MaxOffset() const {
  return _content ? std::max(0.0f, Content().Size()[Index(_direction)] - ViewLength()) : 0;
}

void ScrollView::SetOffset(float offset) {
  if (!_content) return;
  StopMovement();
  // The clamp below needs the content's current size, which a pending layout may still change.
  Layout::RebuildNow(*_content);
  const float shift = Clamped(offset) - Offset();
  if (!_drag && shift != 0) EventSystem::Current().Unsettle(Object());
  // OnDrag counts from the start of the drag, so the start moves along; otherwise the next finger
  // move would undo the jump.
  if (_drag) _drag->StartOffset += shift;
  _lastOffset += _drag ? shift : 0;  // A jump under the finger is no flick.
  MoveTo(Clamped(offset));
}

float ScrollView::Fraction() const { return InverseLerp(0, MaxOffset(), Offset()); }

void ScrollView::SetFraction(float fraction) {
  // MaxOffset is read here, before SetOffset does its own rebuild.
  if (_content) Layout::RebuildNow(*_content);
  SetOffset(fraction * MaxOffset());
}

void ScrollView::GlideTo(float offset) {
  // Kept unclamped; LateUpdate clamps it each frame, so it adapts when the content's size changes.
  _glideTarget = offset;
  _glidesByItself = true;
}

void ScrollView::StopMovement() {
  _velocity = 0;
  _glideTarget.reset();
  _glidesByItself = false;
}

void ScrollView::MoveTo(float offset) {
  Vec2 position = Content().AnchoredPosition();
  position[Index(_direction)] = offset * Sign(_direction);
  Content().SetAnchoredPosition(position);
}

float ScrollView::FingerOffset(const PointerEvent& event) const {
  return ScreenToLocalPoint(Object(), event.Position)[Index(_direction)] * Sign(_direction);
}

void ScrollView::OnDragPossible(const PointerEvent&) { StopMovement(); }

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  if (_drag) return false;
  const SceneObject* parent = Object().Parent();
  if (!parent || !parent->GetComponentInParent<IDragHandler>()) return true;
  const Vec2 travel = glm::abs(event.Position - event.PressPosition);
  // Inside another drag handler, the view takes just the drags along its own axis. A travel of 3
  // across and 8 up suits a vertical view; a tie goes to the vertical one too.
  return (travel.y >= travel.x) == (_direction == Orientation::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // From where the finger was before this frame's move, so that the move counts.
  _drag = Drag{Offset(), FingerOffset({.Position = event.Position - event.Delta})};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag) return;
  // Counted from the start rather than step by step: from offset 100, a finger that goes from 40
  // to 70 wants 130.
  const float wanted = _drag->StartOffset + FingerOffset(event) - _drag->StartFinger;
  const float inside = Clamped(wanted);
  MoveTo(inside + (_elastic ? RubberBand(wanted - inside, ViewLength()) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) { _drag.reset(); }

bool ScrollView::OnWheel(float notches) {
  const SceneObject* parent = Object().Parent();
  const bool isNested = parent && parent->GetComponentInParent<IWheelHandler>();
  // A nested view that declines leaves the wheel to its parent.
  if (isNested && (_direction == Orientation::Horizontal || MaxOffset() == 0)) return false;
  // Steps add to the target, not to the current offset, so quick turns add up: from 500, two
  // events of -1 notch aim at 700 and then 900, if the content is that long.
  _glideTarget = Clamped(_glideTarget.value_or(Offset()) - notches * kWheelStep);
  _glidesByItself = false;
  return true;
}

void ScrollView::LateUpdate() {
  const auto seconds = static_cast<float>(MainLoop::Current().UnscaledDeltaTime().count());
  if (seconds <= 0 || !_content) return;

  if (_drag) {
    const float speed = (Offset() - _lastOffset) / seconds;
    // At 60 frames a second the velocity goes a third of the way to the measured speed; a frame of
    // 0.05 seconds or more takes it over whole.
    _velocity = Lerp(_velocity, speed, Clamp01(seconds * kVelocityResponse));
  } else if (_glideTarget || Offset() != Clamped(Offset())) {
    if (_glidesByItself) EventSystem::Current().Unsettle(Object());
    SpringTo(Clamped(_glideTarget.value_or(Offset())), seconds);
  } else if (_velocity != 0) {
    Coast(seconds);
  }
  if (std::exchange(_lastOffset, Offset()) != Offset()) Scrolled.Raise();
}

void ScrollView::Coast(float seconds) {
  // The power makes the loss of speed independent of the frame rate: at 0.135, a speed of 1000 is
  // 135 after one second.
  _velocity *= std::pow(_deceleration, seconds);
  const float next = Offset() + _velocity * seconds;
  const bool hitsWall = !_elastic && next != Clamped(next);
  if (hitsWall || std::abs(_velocity) < kRestSpeed) _velocity = 0;
  // Elastic content may run past its end; the next LateUpdate then springs it back with the speed
  // it has left.
  MoveTo(_elastic ? next : Clamped(next));
}

// A critically damped spring, solved exactly so that a long frame cannot upset it.
void ScrollView::SpringTo(float target, float seconds) {
  const float gap = Offset() - target;
  // From a gap of 100 at rest, after 1/18 second push is 100 and decay about 0.37, which leaves a
  // gap of about 74.
  const float push = (_velocity + kSpringRate * gap) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float nextGap = (gap + push) * decay;
  _velocity = (_velocity - kSpringRate * push) * decay;

  // Both tests are needed, since content may pass its target at speed.
  const bool rests = std::abs(nextGap) < kRestDistance && std::abs(_velocity) < kRestSpeed;
  if (rests) StopMovement();
  MoveTo(rests ? target : target + nextGap);
}

}  // namespace tessary
