/*
 * Follows the first finger that starts a drag and reports its movement along the axis, then the
 * whole drag at its end.
 */
#include "menu/hud/swipe.h"

#include "platform/engine/draw/projection.h"

namespace tessary::menu {

void SwipeDetector::OnBeginDrag(const PointerEvent& pointer) {
  if (_currentTouchId) return;
  _currentTouchId = pointer.FingerId;
  // Starting from the press position includes the distance covered before the drag began.
  _previousFramePosition = pointer.PressPosition;
}

void SwipeDetector::OnDrag(const PointerEvent& pointer) {
  // An empty id equals no finger, so drags after OnDisable are ignored.
  if (_currentTouchId != pointer.FingerId) return;
  const Vec2 previous = std::exchange(_previousFramePosition, pointer.Position);
  SwipeMoved.Raise(Between(pointer.Position, previous));
}

void SwipeDetector::OnEndDrag(const PointerEvent& pointer) {
  if (_currentTouchId != pointer.FingerId) return;
  _currentTouchId.reset();
  const Vec2 drag = Between(pointer.Position, pointer.PressPosition);
  SwipeTriggered.Raise(drag, glm::length(drag) >= _swipeDistanceThreshold);
}

Vec2 SwipeDetector::Between(Vec2 screenTo, Vec2 screenFrom) const {
  return CalculateDeltaMovement(ScreenToLocalPoint(Object(), screenTo),
                                ScreenToLocalPoint(Object(), screenFrom));
}

}  // namespace tessary::menu
