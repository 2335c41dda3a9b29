/*
 * Turns the touches of a frame into pointer, drag and wheel calls on scene objects. A Press lives
 * from the touch's beginning to its lift and holds what was hit, the object that takes the press
 * and the one being dragged. Dispatch passes it through Begin, Move and End; a drag that starts
 * elsewhere releases the target early, without a click. Parts marked as unsettled refuse new
 * presses and spoil clicks for a while, so that nobody taps what has just moved under the finger.
 */
#include "platform/engine/ui/events/event_system.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/core/log/log.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/tuning.h"

namespace tessary {
namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (Component* component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// A handler that throws must not leave the press half done.
template <class Handler>
void Send(const SceneObject* object, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  for (Handler* handler : HandlersOn<Handler>(object)) {
    // The list was made before the first hook ran, and a hook may have destroyed a component
    // further down.
    if (dynamic_cast<Component*>(handler)->IsDestroyed()) continue;
    try {
      (handler->*hook)(event);
    } catch (const std::exception& error) {
      Log::Error(object->Name() + ": " + error.what());
    }
  }
}

// Climbs from the hit to the nearest object with an enabled pointer handler. One that is not
// interactable still counts, so a switched-off button does not let the press through to its
// parents.
SceneObject* PointerTarget(SceneObject* hit) {
  while (hit && HandlersOn<IPointerHandler>(hit).empty()) hit = hit->Parent();
  return hit;
}

}  // namespace

EventSystem::EventSystem() {
  Input::Current();  // Made first, so that it is stepped first.
  World::Current().On(FramePhase::Input).Subscribe(*this, [this] { Dispatch(); });
}

EventSystem& EventSystem::Current() { return World::Current().System<EventSystem>(); }

SceneObject* EventSystem::HitTest(Vec2 screenPoint) const {
  const auto graphics = Renderer::Current().GraphicsAt(screenPoint);
  return graphics.empty() ? nullptr : &graphics.front()->Object();
}

SceneObject* EventSystem::TargetAt(Vec2 screenPoint) const {
  return PointerTarget(HitTest(screenPoint));
}

std::vector<SceneObject*> EventSystem::Tappable() const {
  std::vector<SceneObject*> objects = World::Current().ActiveObjects();
  // What stays would take a tap at its centre now: its handlers are interactable, it is not
  // settling, and nothing else is the target there.
  std::erase_if(objects, [this](SceneObject* object) {
    const auto handlers = HandlersOn<IPointerHandler>(object);
    return handlers.empty() || !Accepts(object) || IsSettling(*object) ||
           !std::ranges::all_of(handlers, &IPointerHandler::IsInteractable) ||
           TargetAt(ScreenRectOf(*object).Center()) != object;
  });
  return objects;
}

void EventSystem::Unsettle(SceneObject& part, Seconds quiet) {
  const Seconds until = MainLoop::Current().Time() + quiet;
  const auto found = std::ranges::find_if(
      _unsettled, [&part](const Unsettled& entry) { return entry.Part.Get() == &part; });
  if (found != _unsettled.end()) {
    // The new end replaces the old one, even if it is earlier.
    found->Until = until;
  } else {
    _unsettled.push_back({part, until});
  }
}

bool EventSystem::IsSettling(const SceneObject& object) const {
  return WasUnsettledSince(&object, MainLoop::Current().Time());
}

bool EventSystem::WasUnsettledSince(const SceneObject* object, Seconds since) const {
  return object && std::ranges::any_of(_unsettled, [&](const Unsettled& entry) {
           // With the present as `since`, this asks whether a part is unsettled now; with the
           // start of a press, whether it was at any time from then on.
           return entry.Part && entry.Until > since && object->IsWithin(*entry.Part);
         });
}

bool EventSystem::TappedWithin(Seconds moment) const {
  return _lastTapAt && MainLoop::Current().Time() - *_lastTapAt <= moment;
}

bool EventSystem::Accepts(const SceneObject* hit) const {
  // While the system is off, only what lies within the system sheet still responds.
  return _enabled || (hit && _systemSheet && hit->IsWithin(*_systemSheet));
}

void EventSystem::Dispatch() {
  const Input& input = Input::Current();
  // A part stays listed while a press older than its end may still be released on it.
  Seconds oldest = MainLoop::Current().Time();
  // With a press begun at 10.0 s and the time now 10.5, a part unsettled until 10.2 is kept, so
  // that End can still refuse the click.
  for (const Press& press : _presses) oldest = std::min(oldest, press.BeganAt);
  std::erase_if(_unsettled,
                [oldest](const Unsettled& entry) { return !entry.Part || entry.Until <= oldest; });
  for (const Touch& touch : input.Touches()) {
    if (touch.Synthetic) continue;
    if (touch.Phase == TouchPhase::Began) {
      // A refused touch gets no Press, so its later phases are passed over below.
      if (Accepts(HitTest(touch.Position))) Begin(touch);
      continue;
    }
    const auto press = std::ranges::find(_presses, touch.FingerId,
                                         [](const Press& p) { return p.Pointer.FingerId; });
    if (press == _presses.end()) continue;

    press->Pointer.Position = touch.Position;
    press->Pointer.Delta = touch.DeltaPosition;
    // Before the lift is handled, so a drag gets the last position before it ends.
    if (touch.DeltaPosition != Vec2{0}) Move(*press);
    if (touch.IsLifted()) {
      // The press ends in any case, but a cancelled touch, or one lifted while input is refused,
      // makes no click.
      End(*press, Accepts(press->Hit.Get()) && touch.Phase == TouchPhase::Ended);
      _presses.erase(press);
    }
  }
  if (input.Wheel() && _enabled) Turn(*input.Wheel());
}

void EventSystem::Begin(const Touch& touch) {
  SceneObject* hit = HitTest(touch.Position);
  const Seconds now = MainLoop::Current().Time();
  // What came up or moved a moment ago is not yet what the finger was aimed at.
  Press& press = _presses.emplace_back(Press{
      .Pointer = {touch.FingerId, touch.Position, Vec2{0}, touch.Position},
      .Hit = hit,
      .Target = WasUnsettledSince(hit, now) ? nullptr : PointerTarget(hit),
      .BeganAt = now,
  });
  // Listeners hear of the press before the handlers do, with the bare hit, which may be null.
  Pressed.Raise(hit);
  // Starts from the hit, not the target, so a list can be dragged even when the press itself found
  // no target.
  for (SceneObject* object = press.Hit.Get(); object; object = object->Parent()) {
    Send(object, &IDragHandler::OnDragPossible, press.Pointer);
  }
  // Enter comes before down, so a button is already over and down after the next call.
  SetOverTarget(press, true);
  Send(press.Target.Get(), &IPointerHandler::OnPointerDown, press.Pointer);
}

void EventSystem::Move(Press& press) const {
  const float travel = glm::distance(press.Pointer.Position, press.Pointer.PressPosition);
  // The flag stays set when the finger comes back, so a drag is tried once for each press. Without
  // a fixed threshold, on a screen 2000 pixels high, that is past 20 pixels.
  if (!press.Pointer.HasTravelled && travel > EngineTuning::Current().DragThreshold()) {
    press.Pointer.HasTravelled = true;
    BeginDrag(press);
  }
  Send(press.Dragged.Get(), &IDragHandler::OnDrag, press.Pointer);
  // Sliding off the target and back sends exit and enter, while the target keeps the press.
  if (press.Target) SetOverTarget(press, TargetAt(press.Pointer.Position) == press.Target.Get());
}

void EventSystem::BeginDrag(Press& press) {
  const auto accepts = [&](IDragHandler* handler) { return handler->AcceptsDrag(press.Pointer); };
  for (SceneObject* object = press.Hit.Get(); object; object = object->Parent()) {
    const auto handlers = HandlersOn<IDragHandler>(object);
    // All the drag handlers of an object must accept; otherwise the next parent is asked.
    if (handlers.empty() || !std::ranges::all_of(handlers, accepts)) continue;
    press.Dragged = object;
    // A list that takes the drag ends the press of the button under the finger. An object that is
    // both target and dragged, such as a slider, keeps its press until the lift.
    if (press.Target.Get() != object) Release(press, false);
    return Send(press.Dragged.Get(), &IDragHandler::OnBeginDrag, press.Pointer);
  }
}

void EventSystem::End(Press& press, bool canClick) {
  // Travel alone does not prevent a click: if nothing took the drag and the finger is still over
  // the target, it counts.
  const bool click = canClick && !press.Dragged && press.Target &&
                     TargetAt(press.Pointer.Position) == press.Target.Get() &&
                     !WasUnsettledSince(press.Target.Get(), press.BeganAt);
  // Noted before the click is sent, so its handlers already find it through TappedWithin.
  if (click) _lastTapAt = MainLoop::Current().Time();
  // Does nothing more if the drag has already released the target, which is null by then.
  Release(press, click);
  Send(press.Dragged.Get(), &IDragHandler::OnEndDrag, press.Pointer);
}

void EventSystem::Release(Press& press, bool click) {
  Send(press.Target.Get(), &IPointerHandler::OnPointerUp, press.Pointer);
  if (click) Send(press.Target.Get(), &IPointerHandler::OnPointerClick, press.Pointer);
  // Must run before the target is cleared, since the exit is sent to it.
  SetOverTarget(press, false);
  press.Target = nullptr;
}

void EventSystem::SetOverTarget(Press& press, bool over) {
  // Only a change is sent, so enter and exit alternate.
  if (std::exchange(press.IsOverTarget, over) == over) return;
  Send(press.Target.Get(),
       over ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, press.Pointer);
}

void EventSystem::Turn(const WheelEvent& wheel) const {
  SceneObject* hit = HitTest(wheel.Position);
  // Over no graphic, the wheel becomes a pinch at that point.
  if (!hit) return Input::Current().Pinch(wheel.Position, wheel.Notches);
  for (SceneObject* object = hit; object; object = object->Parent()) {
    for (IWheelHandler* handler : HandlersOn<IWheelHandler>(object)) {
      // The first handler to return true takes the turn; until then it passes up through the
      // parents.
      if (handler->OnWheel(wheel.Notches)) return;
    }
  }
}

}  // namespace tessary
