// Turns each frame's touches into presses, clicks and drags on the interface. A turn of the wheel
// goes to the list under the mouse; where no interface is in the way it becomes a pinch.
#pragma once

#include <vector>

#include "platform/core/events/event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {

class EventSystem final : public Owner {
 public:
  EventSystem();
  static EventSystem& Current();

  // While it is off no new press begins.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  // A sheet that stands in for one of the platform's own answers even while the game's input is
  // off.
  void SetSystemSheet(Handle<SceneObject> root) { _systemSheet = std::move(root); }

  // The object of the topmost graphic that takes a touch at that screen point, or null.
  SceneObject* HitTest(Vec2 screenPoint) const;
  // The objects that would answer a tap at their centre now.
  std::vector<SceneObject*> Tappable() const;

  // Before the handlers hear of it; the object is what was hit, and may be null.
  Event<SceneObject*> Pressed;

 private:
  struct Press {
    PointerEvent Pointer;
    Handle<SceneObject> Hit;
    Handle<SceneObject> Target;   // Gets the pointer events.
    Handle<SceneObject> Dragged;  // Gets the drag events.
    bool IsOverTarget = false;
  };

  bool Accepts(const SceneObject* hit) const;
  void Dispatch();
  void Begin(const Touch& touch);
  void Move(Press& press) const;
  void End(Press& press, bool canClick) const;
  void Turn(const WheelEvent& wheel) const;

  static void BeginDrag(Press& press);
  static void SetOverTarget(Press& press, bool over);
  static void Release(Press& press, bool click);
  SceneObject* TargetAt(Vec2 screenPoint) const;

  std::vector<Press> _presses;
  bool _enabled = true;
  Handle<SceneObject> _systemSheet;
};

}  // namespace tessary
