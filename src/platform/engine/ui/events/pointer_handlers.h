// What a component implements to hear of fingers. An event starts at the graphic that was hit and
// climbs to the first object with a handler of its kind; all such handlers on that object get it.
#pragma once

#include "platform/engine/math/vector.h"

namespace tessary {

// Positions are screen pixels; ScreenToLocalPoint brings them into an object's space.
struct PointerEvent {
  int FingerId = 0;
  Vec2 Position{0};
  Vec2 Delta{0};  // Since the previous frame.
  Vec2 PressPosition{0};
  bool HasTravelled = false;  // Past the drag threshold, at any moment of the press.
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  // The press is over: the finger lifted, wherever it was, or a drag elsewhere took it away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger lifted on the object that it had pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The pressing finger is on the object, or has left it. Every press ends with an exit.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // False while a tap would do nothing.
  virtual bool IsInteractable() const { return true; }
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  // A finger came down on or below this object.
  virtual void OnDragPossible(const PointerEvent&) {}
  // Asked once the finger has travelled. If any handler on the object declines, the drag climbs on,
  // which lets a sideways list live inside an upright one.
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;

  // False lets the turn climb on.
  virtual bool OnWheel(float notches) = 0;
};

}  // namespace tessary
