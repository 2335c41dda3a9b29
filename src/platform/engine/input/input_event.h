// What the player does, as the window or the test agent reports it. Positions are screen pixels
// from the bottom left corner.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessary {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class Key {
  Escape,
  Enter,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Paste,
  SelectAll,
  F1
};

// The key of that name, in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

// The mouse is a finger while its left button is down.
inline constexpr int kMouseFinger = 0;

struct TouchEvent {
  int Finger = kMouseFinger;
  TouchPhase Phase = TouchPhase::Began;
  glm::vec2 Position{};
};

struct WheelEvent {
  glm::vec2 Position{};
  float Notches = 0;  // Positive when the wheel is pushed away from the player.
};

struct KeyEvent {
  Key Code = Key::Escape;
  bool Down = true;
};

struct TextEvent {
  std::string Text;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace tessary
