#include "platform/engine/desktop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <thread>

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

Uint32 wakeEvent = 0;

void WakeLoop() {
  SDL_Event event{};
  event.type = wakeEvent;
  SDL_PushEvent(&event);
}

Seconds ShortestFrame() {
  const int target = EngineTuning::Current().TargetFrameRate;
  return Seconds{1.0 / (target > 0 ? target : kHighestFrameRate)};
}

// From this size a block has pages of its own, which go back to the system when it is freed.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

Desktop::Desktop(const std::string& title, std::optional<IVec2> size) : _window(title, size) {
  // A window's pictures are large and come and go with their scenes. Were the allocator to raise
  // the size of a large block, as it does once such a block is freed, they would leave holes in its
  // heap that it cannot give back.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  Screen::Resize(_window.PixelSize());
  if (wakeEvent == 0) wakeEvent = SDL_RegisterEvents(1);
  MainLoop::SetWaker(&WakeLoop);
}

Desktop::~Desktop() { MainLoop::SetWaker(nullptr); }

void Desktop::RunFrame() {
  bool hadInput = false;
  for (SDL_Event event; SDL_PollEvent(&event);) hadInput |= Handle(event);
  Screen::Resize(_window.PixelSize());

  const auto now = std::chrono::steady_clock::now();
  MainLoop& loop = MainLoop::Current();
  loop.RunFrame(now - std::exchange(_lastFrame, now));

  Renderer& renderer = Renderer::Current();
  const bool wasShown = !_minimized && _window.Present(renderer.Render(), renderer.Changes());
  // A frame that showed or took in something is followed at once; otherwise the loop sleeps
  // until the first wait is due, or what watches the clock said it next is, unless input or a
  // result comes first.
  const Seconds due = loop.NextFrameDue() - loop.RealTime();
  const auto after = [now](Seconds wait) {
    return now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
  };
  if (wasShown || hadInput) {
    WaitForInputUntil(after(ShortestFrame()));
  } else if (std::isfinite(due.count())) {
    WaitForInputUntil(after(std::max(due, ShortestFrame())));
  } else {
    SDL_WaitEvent(nullptr);
  }
  // A mouse sends far more moves than the display shows frames; they are taken in together.
  std::this_thread::sleep_until(after(ShortestFrame()));
}

void Desktop::WaitForInputUntil(std::chrono::steady_clock::time_point deadline) {
  // Input wakes the loop at once; otherwise it sleeps till the frame is due.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

bool Desktop::Handle(const SDL_Event& event) {
  if (event.type == wakeEvent) return false;
  FeedSdlEvent(Input::Current(), event, Vec2{_window.Size()}, Screen::Size());
  World& world = World::Current();
  if (event.type == SDL_QUIT) world.RequestQuit();
  if (event.type != SDL_WINDOWEVENT) return true;
  HandleWindowEvent(event);
  return true;
}

void Desktop::HandleWindowEvent(const SDL_Event& event) {
  World& world = World::Current();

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
