// Detects one finger's drag along an axis, on or below its object. Lengths are in the object's own
// units, so a swipe feels the same in a window of any size.
#pragma once

#include <optional>

#include "platform/core/events/event.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary::menu {

class SwipeDetector : public Component, public IDragHandler {
 public:
  Vec2 CalculateDeltaMovement(Vec2 to, Vec2 from) const { return (to - from) * _axis; }

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  void Describe(Fields& f) override { f("SwipeDistanceThreshold", _swipeDistanceThreshold); }

  // The whole drag, and whether it reached the threshold.
  Event<Vec2, bool> SwipeTriggered;
  // The movement since the last report.
  Event<Vec2> SwipeMoved;

 protected:
  explicit SwipeDetector(Vec2 axis) : _axis(axis) {}

 private:
  void OnDisable() override { _currentTouchId.reset(); }
  Vec2 Between(Vec2 screenTo, Vec2 screenFrom) const;

  Vec2 _axis;
  float _swipeDistanceThreshold = 0;
  std::optional<int> _currentTouchId;
  Vec2 _previousFramePosition{0};
};

class SwipeX final : public SwipeDetector {
 public:
  SwipeX() : SwipeDetector({1, 0}) {}
};

class SwipeY final : public SwipeDetector {
 public:
  SwipeY() : SwipeDetector({0, 1}) {}
};

}  // namespace tessary::menu
