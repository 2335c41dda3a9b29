#include "platform/engine/desktop.h"

#include <SDL.h>

#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/sdl_input.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/tuning.h"

namespace tessary {
namespace {

// Showing a frame normally waits for the display; this bounds the rate where it does not.
constexpr int kHighestFrameRate = 240;

Seconds ShortestFrame() {
  const int target = EngineTuning::Current().TargetFrameRate;
  return Seconds{1.0 / (target > 0 ? target : kHighestFrameRate)};
}

}  // namespace

Desktop::Desktop(const std::string& title, std::optional<IVec2> size) : _window(title, size) {
  Screen::Resize(_window.PixelSize());
}

void Desktop::RunFrame() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  Screen::Resize(_window.PixelSize());

  const auto now = std::chrono::steady_clock::now();
  MainLoop::Current().RunFrame(now - std::exchange(_lastFrame, now));

  Renderer& renderer = Renderer::Current();
  const bool wasShown = !_minimized && _window.Present(renderer.Render(), renderer.Changes());
  const Seconds frame = wasShown ? ShortestFrame() : MainLoop::kFrame;
  WaitForInputUntil(now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame));
}

void Desktop::WaitForInputUntil(std::chrono::steady_clock::time_point deadline) {
  // Input wakes the loop at once; otherwise it sleeps till the frame is due.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Desktop::Handle(const SDL_Event& event) {
  FeedSdlEvent(Input::Current(), event, Vec2{_window.Size()}, Screen::Size());
  World& world = World::Current();
  if (event.type == SDL_QUIT) world.RequestQuit();
  if (event.type != SDL_WINDOWEVENT) return;

  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      return _window.Invalidate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _minimized = false;
      world.SetPaused(false);
      return world.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return world.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimized = true;
      return world.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      _minimized = false;
      return world.SetPaused(false);
    default:
      return;
  }
}

}  // namespace tessary
