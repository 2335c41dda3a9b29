/*
 * Plays the game by feeding input events and running frames, and describes the objects it finds.
 * Every input ends in Play, which runs frames until the queue is empty, so a call returns after
 * its events were taken. Outside positions count y from the top of the window and the engine's
 * from the bottom; Flipped converts them on the way in and out.
 */
#include "platform/engine/agent/driver.h"

#include <algorithm>

#include "platform/engine/agent/object_path.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/input/input.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {
namespace {

// Frame times do not add up exactly.
constexpr Seconds kRoundingSlack = 1us;

// Between window and screen positions, in either direction.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// An unregistered name gives a null type and can then match only by the exact type name. A
// registered one also matches components derived from it.
bool HasComponent(const SceneObject& object, std::string_view name) {
  const TypeRegistry::Entry* type = AssetCatalog::Current().Types().Find(name);
  return std::ranges::any_of(object.Components(), [&](const Component* component) {
    return component->TypeName() == name || (type && type->IsBaseOf(*component));
  });
}

bool Matches(const SceneObject& object, By by, std::string_view value) {
  if (by == By::Id) return std::to_string(object.Id()) == value;
  if (by == By::Component) return HasComponent(object, value);
  if (by == By::Name) return object.Name() == value;
  // What remains is By::Text, because Driver::Find handles By::Path before it comes here.
  const Text* text = object.GetComponent<Text>();
  return text && text->GetText() == value;
}

std::vector<FoundObject> Report(const std::vector<SceneObject*>& objects) {
  std::vector<FoundObject> found;
  for (SceneObject* object : objects) {
    const Text* text = object->GetComponentInChildren<Text>();
    const Control* control = object->GetComponent<Control>();
    const Rect area = ScreenRectOf(*object);
    // The window's top left corner is the screen's (Min.x, Max.y). On a screen 100 high, an area
    // from y 20 to 30 starts at window y 70.
    found.push_back({.Object = object,
                     .Id = object->Id(),
                     .Name = object->Name(),
                     .Path = object->Path(),
                     .Text = text ? text->GetText() : "",
                     .Enabled = !control || control->IsInteractable(),
                     .Area = Rect::FromSize(Flipped({area.Min.x, area.Max.y}), area.Size())});
  }
  return found;
}

}  // namespace

Driver::Driver(std::function<void()> runFrame)
    : _runFrame(runFrame ? std::move(runFrame) : [] { MainLoop::Current().RunFrame(); }) {}

void Driver::Advance(Seconds duration) {
  const MainLoop& loop = MainLoop::Current();
  // Ten frames of 0.1 s can add up to a hair under 1 s. Without the slack, an eleventh would run.
  const Seconds end = loop.RealTime() + duration - kRoundingSlack;
  do _runFrame();
  while (loop.RealTime() < end && !World::Current().IsQuitRequested());
}

std::vector<FoundObject> Driver::Find(By by, std::string_view value) const {
  if (by == By::Path) return Report(FindByPath(value));
  std::vector<SceneObject*> objects = World::Current().ActiveObjects();
  std::erase_if(objects, [&](const SceneObject* object) { return !Matches(*object, by, value); });
  return Report(objects);
}

std::vector<FoundObject> Driver::Tappable() const {
  return Report(EventSystem::Current().Tappable());
}

void Driver::Tap(Vec2 at) {
  // Each touch runs at least one frame, so the game sees the press and the release in different
  // frames.
  Touch(TouchPhase::Began, at);
  Touch(TouchPhase::Ended, at);
}

void Driver::Swipe(Vec2 from, Vec2 to, Seconds duration) {
  Touch(TouchPhase::Began, from);
  const MainLoop& loop = MainLoop::Current();
  const Seconds start = loop.RealTime();
  for (double progress = 0; progress < 1 && !World::Current().IsQuitRequested();) {
    // Aims at the time the loop will show after the coming frame, so the finger is where it should
    // be when that frame ends. The slack lets the last step reach the full duration.
    const Seconds next = loop.RealTime() + MainLoop::kFrame + kRoundingSlack;
    // A duration of 0 takes the first branch, so nothing is divided by zero and the finger jumps
    // straight to the end.
    progress = next - start >= duration ? 1 : (next - start) / duration;
    Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(progress)));
  }
  // Sent even when a quit cut the movement short, so no finger stays down.
  Touch(TouchPhase::Ended, to);
}

void Driver::Type(std::string text) { Play(TextEvent{std::move(text)}); }

void Driver::PressKey(Key key) {
  Play(KeyEvent{key, true});
  Play(KeyEvent{key, false});
}

void Driver::Focus(bool on) {
  World& world = World::Current();
  // Coming back reverses the order of leaving: the pause is lifted before the focus returns, and
  // set after it is lost.
  if (on) {
    world.SetPaused(false);
    world.SetFocus(true);
  } else {
    Input::Current().ReleaseAll();
    world.SetFocus(false);
    world.SetPaused(true);
  }
  _runFrame();
}

void Driver::Touch(TouchPhase phase, Vec2 at, int finger) {
  Play(TouchEvent{finger, phase, Flipped(at)});
}

void Driver::Screenshot(const std::filesystem::path& file) const {
  Renderer::Current().Capture().SavePng(file);
}

void Driver::Play(InputEvent event) {
  Input::Current().Feed(std::move(event));
  // At least one frame runs even if Feed leaves nothing queued.
  do _runFrame();
  while (Input::Current().HasQueuedEvents());
}

}  // namespace tessary
