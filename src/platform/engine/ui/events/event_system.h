// Turns each frame's touches into presses, clicks and drags on the interface. A turn of the wheel
// goes to the list under the mouse; where no interface is in the way it becomes a pinch.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/events/event.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {

class EventSystem final : public Owner {
 public:
  // How long what came up or moved by itself stays deaf: longer than a double click, and than a
  // tap that comes late.
  static constexpr Seconds kSettling{0.4};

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

  // A part of the interface that came up or moved by itself: a tap goes to what was on screen when
  // the finger went down, so until `quiet` from now the part takes no press, nor a click from one
  // that began before. A new call replaces the last one's end; the part may move meanwhile, but
  // its objects, and what they cover, stay deaf. A drag that begins there still moves a list.
  void Unsettle(SceneObject& part, Seconds quiet = kSettling);
  bool IsSettling(const SceneObject& object) const;
  // Whether a tap ended within `moment` of now, as when a layer comes up because of it.
  bool TappedWithin(Seconds moment) const;

  // Before the handlers hear of it; the object is what was hit, and may be null.
  Event<SceneObject*> Pressed;

 private:
  struct Press {
    PointerEvent Pointer;
    Handle<SceneObject> Hit;
    Handle<SceneObject> Target;   // Gets the pointer events.
    Handle<SceneObject> Dragged;  // Gets the drag events.
    bool IsOverTarget = false;
    Seconds BeganAt{0};
  };
  struct Unsettled {
    Handle<SceneObject> Part;
    Seconds Until{0};
  };

  bool Accepts(const SceneObject* hit) const;
  void Dispatch();
  void Begin(const Touch& touch);
  void Move(Press& press) const;
  void End(Press& press, bool canClick);
  void Turn(const WheelEvent& wheel) const;

  static void BeginDrag(Press& press);
  static void SetOverTarget(Press& press, bool over);
  static void Release(Press& press, bool click);
  SceneObject* TargetAt(Vec2 screenPoint) const;
  // Whether the object lies in a part that was unsettled at any moment since `since`.
  bool WasUnsettledSince(const SceneObject* object, Seconds since) const;

  std::vector<Press> _presses;
  std::vector<Unsettled> _unsettled;
  std::optional<Seconds> _lastTapAt;
  bool _enabled = true;
  Handle<SceneObject> _systemSheet;
};

}  // namespace tessary
