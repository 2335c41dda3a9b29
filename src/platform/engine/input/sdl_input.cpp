/*
 * Translates one SDL event at a time into calls on Input. Positions become fractions of the
 * window, are flipped so that y grows upwards, and are then scaled to screen pixels. Touches,
 * keys, text and wheel turns are queued by Feed, while Hover is written directly and so changes
 * without waiting for a frame.
 */
#include "platform/engine/input/sdl_input.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/engine/input/input.h"

namespace tessary {
namespace {

std::optional<Key> ToKey(const SDL_Keysym& key) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},    {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
      {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},        {SDLK_F1, Key::F1},
  };
  // The chords are tested apart from the table, which has no entry for V or A: without Ctrl these
  // give no key.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return Key::Paste;
  if (key.sym == SDLK_a && (key.mod & KMOD_CTRL)) return Key::SelectAll;
  for (const auto& [code, ours] : kKeys) {
    if (code == key.sym) return ours;
  }
  return std::nullopt;
}

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
  const auto key = ToKey(event.keysym);
  if (!key) return;
  // Editing keys repeat; a held Escape must not close one screen after another.
  const bool repeats =
      *key == Key::Backspace || *key == Key::Delete || *key == Key::Left || *key == Key::Right;
  if (!event.repeat || repeats) input.Feed(KeyEvent{*key, event.state == SDL_PRESSED});
}

// Finger ids are only promised to differ while the fingers are down; ours must avoid the mouse's.
int ToFinger(SDL_FingerID id) { return kMouseFinger + 1 + static_cast<int>(id & 0xFFFFFF); }

}  // namespace

void FeedSdlEvent(Input& input, const SDL_Event& event, glm::vec2 windowSize,
                  glm::vec2 screenSize) {
  // With a 400 x 800 window on an 800 x 1600 screen, the mouse at (100, 200) is at fraction (0.25,
  // 0.25), flipped to (0.25, 0.75), which gives pixel (200, 1200).
  const auto fromFraction = [&](glm::vec2 at) { return glm::vec2(at.x, 1 - at.y) * screenSize; };
  const auto fromWindow = [&](int x, int y) { return fromFraction(glm::vec2(x, y) / windowSize); };
  const auto mouse = [&](Uint32 device, TouchPhase phase, int x, int y) {
    // SDL can also report a finger as a mouse under this device id. Feeding both would make one
    // finger two touches.
    if (device != SDL_TOUCH_MOUSEID) input.Feed(TouchEvent{kMouseFinger, phase, fromWindow(x, y)});
  };
  const auto finger = [&](TouchPhase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Only touch screens pass: fingers on a trackpad do not point at a place in the window.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    input.Feed(TouchEvent{ToFinger(touch.fingerId), phase, fromFraction({touch.x, touch.y})});
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse(event.button.which,
            event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
            event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      input.Hover = fromWindow(event.motion.x, event.motion.y);
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      mouse(event.motion.which, TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      // The precise value may be a fraction of a notch; Input sums what arrives within a frame.
      input.Feed(
          WheelEvent{fromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
      finger(TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      finger(TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      finger(TouchPhase::Ended);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      FeedKey(input, event.key);
      break;
    case SDL_TEXTINPUT:
      input.Feed(TextEvent{event.text.text});
      break;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has the focus may not arrive here, so keys and
      // touches would otherwise stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Hover.reset();
      break;
    default:
      break;
  }
}

}  // namespace tessary
