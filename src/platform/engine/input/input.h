// The touches and keys of the current frame. Events queue up between frames and are let in so that
// no phase is lost: however quick a tap is, one frame sees it begin and a later one sees it end.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/input/input_event.h"

namespace tessary {

struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  glm::vec2 Position{};
  glm::vec2 DeltaPosition{};  // Since the previous frame.
  bool Synthetic = false;     // One of the two fingers of a pinch made from the wheel.

  bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// A pressed key or a piece of typed text.
using Keystroke = std::variant<Key, std::string>;

class Input {
 public:
  // The world's input, which begins a frame whenever the world does.
  static Input& Current();

  void Feed(InputEvent event);
  // Cancels every touch and releases every key, as when the window loses focus.
  void ReleaseAll();
  // Plays turns of the wheel as two fingers that spread or close around `centre`.
  void Pinch(glm::vec2 centre, float notches);
  void BeginFrame();
  bool HasQueuedEvents() const { return !_queue.empty(); }

  // In the order in which they began. A lifted touch is listed for one last frame.
  std::span<const Touch> Touches() const { return _touches; }

  // The pointer is the first real touch; its position stays where it was last seen.
  glm::vec2 PointerPosition() const { return _pointerPosition; }
  bool PointerWentDown() const;
  bool PointerIsDown() const;
  bool PointerWentUp() const;

  // Where the mouse was last seen, pressed or not; nothing while it is outside the window.
  std::optional<glm::vec2> Hover;

  bool KeyWentDown(Key key) const;
  bool KeyIsDown(Key key) const { return _heldKeys.contains(key); }
  std::span<const Keystroke> Keystrokes() const { return _keystrokes; }

  const std::optional<WheelEvent>& Wheel() const { return _wheel; }

 private:
  struct WheelPinch {
    glm::vec2 Centre{};
    float Spread = 1;
    float TargetSpread = 1;
    int QuietFrames = 0;
  };

  // Each gives false when the event has to wait for a later frame.
  bool Admit(const TouchEvent& event);
  bool Admit(const WheelEvent& event);
  bool Admit(const KeyEvent& event);
  bool Admit(const TextEvent& event);

  void PlayPinch();
  const Touch* Pointer() const;

  std::deque<InputEvent> _queue;
  std::vector<Touch> _touches;
  glm::vec2 _pointerPosition{};
  std::set<Key> _heldKeys;
  std::vector<Keystroke> _keystrokes;
  std::optional<WheelEvent> _wheel;
  std::optional<WheelPinch> _pinch;
};

}  // namespace tessary
