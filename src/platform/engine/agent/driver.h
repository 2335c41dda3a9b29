// Looks at the game and plays it from outside, for the test agent and for tests. Positions are
// window pixels from the top left, and input takes the same road as a finger's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time/seconds.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

enum class By { Name, Id, Path, Text, Component };
TESSARY_ENUM(By, Name, Id, Path, Text, Component)

// An object as it was when it was found.
struct FoundObject {
  Handle<SceneObject> Object;
  int Id = 0;
  std::string Name;
  std::string Path;
  std::string Text;     // Its own, else the first below it.
  bool Enabled = true;  // False for a control that is switched off.
  Rect Area;
};

class Driver {
 public:
  // By default a frame is one of the current main loop.
  explicit Driver(std::function<void()> runFrame = {});

  // At least one frame. It and a swipe end early once the world is asked to quit.
  void Advance(Seconds duration);

  // The matches that are active in the hierarchy, parents first.
  std::vector<FoundObject> Find(By by, std::string_view value) const;
  // What a tap at its centre would reach now.
  std::vector<FoundObject> Tappable() const;

  // Each returns once the game has handled the input.
  void Tap(Vec2 at);
  void Swipe(Vec2 from, Vec2 to, Seconds duration);
  void Type(std::string text);
  void PressKey(Key key);
  // Losing the focus also sends the game to the background, as on a phone.
  void Focus(bool on);

  // The steps of a swipe, for looking at the game while the finger is down.
  void Touch(TouchPhase phase, Vec2 at, int finger = kMouseFinger);

  // Writes a PNG.
  void Screenshot(const std::filesystem::path& file) const;

 private:
  void Play(InputEvent event);

  std::function<void()> _runFrame;
};

}  // namespace tessary
