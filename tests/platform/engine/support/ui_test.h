// The base of tests that lay out and touch an interface, without a window or a whole engine.
#pragma once

#include "platform/engine/draw/draw_types.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/support/world_test.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/ui_types.h"

namespace tessary {

class UiTest : public WorldTest {
 protected:
  UiTest() {
    RegisterDrawTypes(assets.Types());
    RegisterUiTypes(assets.Types());
    EventSystem::Current();
  }

  // Puts the objects on a canvas of 1080 x 2160 and runs a frame.
  void Show(const std::string& objects) {
    canvas = &Build("<Canvas>" + objects + "</Canvas>");
    loop.RunFrame();
  }
  SceneObject& Named(std::string_view name) const {
    return *Handle<SceneObject>(canvas->FindDescendant(name));
  }
  template <class T>
  T& Get(std::string_view name) const {
    return Named(name).RequireComponent<T>();
  }
  // A point of the object's rectangle on the screen; (0, 0) is its bottom left corner.
  Vec2 PointOn(std::string_view name, Vec2 fraction = Vec2{0.5f}) const {
    return ScreenRectOf(Named(name)).PointAt(fraction);
  }

  void Send(InputEvent event) {
    Input::Current().Feed(std::move(event));
    loop.RunFrame();
  }
  void Finger(TouchPhase phase, Vec2 at) { Send(TouchEvent{kMouseFinger, phase, at}); }
  void Tap(Vec2 at) {
    Finger(TouchPhase::Began, at);
    Finger(TouchPhase::Ended, at);
  }
  void Tap(std::string_view name) { Tap(PointOn(name)); }
  // Presses and moves, and leaves the finger down.
  void Drag(Vec2 from, Vec2 by, int frames = 10) {
    Finger(TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, from + by * (1.0f * i / frames));
  }
  void Lift() { Finger(TouchPhase::Ended, Input::Current().PointerPosition()); }

  SceneObject* canvas = nullptr;
};

}  // namespace tessary
