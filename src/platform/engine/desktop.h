// Runs frames in a window, with sound: hands its events to the world, keeps to the wall clock, and
// shows the picture when it has changed.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/audio/audio_output.h"
#include "platform/engine/draw/window.h"
#include "platform/engine/math/vector.h"

union SDL_Event;

namespace tessary {

class Desktop {
 public:
  Desktop(const std::string& title, std::optional<IVec2> size);

  ~Desktop();

  void RunFrame();

 private:
  // Says whether it was input.
  bool Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  static void WaitForInputUntil(std::chrono::steady_clock::time_point deadline);

  Window _window;
  // Nothing is shown while the window is hidden; a paused world is still shown, as the sheet that
  // stands for a page outside the game pauses it.
  bool _minimized = false;
  // Opening the sound device takes about as long as opening the window, so it opens beside the
  // start of the game; sounds play once it is there.
  std::future<std::unique_ptr<AudioOutput>> _audio =
      std::async(std::launch::async, &AudioOutput::OpenDevice);
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

}  // namespace tessary
