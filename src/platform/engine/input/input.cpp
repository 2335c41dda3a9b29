/*
 * Turns a queue of events into one steady state per frame. BeginFrame drops what lasted a single
 * frame, then admits events from the front until one has to wait; that one and those behind it
 * stay queued, which keeps their order. A wheel pinch is played last, as two synthetic touches in
 * the same list that real fingers use.
 */
#include "platform/engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

constexpr float kPinchHalfWidth = 24;  // Pixels from the centre to each finger at the start.
constexpr float kSpreadPerNotch = 1.15f;
constexpr float kMaxSpread = 2.5f;
constexpr float kSpreadEasing = 0.4f;
constexpr int kPinchQuietFrames = 12;  // The fingers lift this long after the last notch.

struct WorldInput final : Owner {
  WorldInput() {
    World::Current().On(FramePhase::Input).Subscribe(*this, [this] { State.BeginFrame(); });
  }

  Input State;
};

}  // namespace

Input& Input::Current() { return World::Current().System<WorldInput>().State; }

void Input::Feed(InputEvent event) { _queue.push_back(std::move(event)); }

void Input::ReleaseAll() {
  _queue.clear();
  _heldKeys.clear();
  // The cancels go through the queue, so the touches end in the next BeginFrame. One that had
  // already lifted is gone by then, and its cancel is ignored.
  for (const Touch& touch : _touches) {
    if (!touch.Synthetic) Feed(TouchEvent{touch.FingerId, TouchPhase::Canceled, touch.Position});
  }
}

void Input::Pinch(glm::vec2 centre, float notches) {
  if (Pointer()) return;
  if (!_pinch) _pinch = WheelPinch{.Centre = centre};
  // Notches multiply, so equal turns back and forth cancel out within the limits: two notches give
  // 1.15 * 1.15, about 1.32. The target stays between 0.4 and 2.5.
  _pinch->TargetSpread = std::clamp(_pinch->TargetSpread * std::pow(kSpreadPerNotch, notches),
                                    1 / kMaxSpread, kMaxSpread);
  _pinch->QuietFrames = 0;
}

void Input::BeginFrame() {
  // Must come before the phases are reset, or a lifted touch would turn Stationary and live on.
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : _touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.DeltaPosition = {};
  }
  _keystrokes.clear();
  _wheel.reset();

  const auto admit = [this](const auto& event) { return Admit(event); };
  while (!_queue.empty() && std::visit(admit, _queue.front())) _queue.pop_front();
  if (_pinch) PlayPinch();
  if (const Touch* pointer = Pointer()) _pointerPosition = pointer->Position;
}

// A touch changes phase at most once a frame, though moves may merge. If Began, Moved to a new
// place and Ended are queued together, they take three frames: the move waits behind the Began,
// and the end waits behind the move.
bool Input::Admit(const TouchEvent& event) {
  const auto touch = std::ranges::find(_touches, event.Finger, &Touch::FingerId);
  if (touch == _touches.end()) {
    // The finger is unknown, perhaps cancelled earlier. True discards the event; false would block
    // the queue for good.
    if (event.Phase != TouchPhase::Began) return true;
    if (_pinch) {
      // A real finger never shares the screen with the wheel's: those lift first.
      _pinch->QuietFrames = kPinchQuietFrames;
      return false;
    }
    _touches.push_back({.FingerId = event.Finger, .Position = event.Position});
    return true;
  }

  const bool lifts = event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled;
  const bool mergesWithMove = touch->Phase == TouchPhase::Moved && !lifts;
  if (touch->Phase != TouchPhase::Stationary && !mergesWithMove) return false;

  if (lifts) {
    touch->Phase = event.Phase;
  } else if (event.Position != touch->Position) {
    touch->Phase = TouchPhase::Moved;
  }
  // Adds up, because several moves may merge into one frame.
  touch->DeltaPosition += event.Position - touch->Position;
  touch->Position = event.Position;
  return true;
}

bool Input::Admit(const WheelEvent& event) {
  _wheel = WheelEvent{event.Position, event.Notches + (_wheel ? _wheel->Notches : 0)};
  return true;
}

// A release is let in even in the frame of its press: KeyWentDown still finds the keystroke, while
// KeyIsDown is already false.
bool Input::Admit(const KeyEvent& event) {
  if (!event.Down) {
    _heldKeys.erase(event.Code);
    return true;
  }
  // Two quick presses of Escape are two steps back, so each gets a frame of its own.
  if (KeyWentDown(event.Code)) return false;
  _heldKeys.insert(event.Code);
  _keystrokes.emplace_back(event.Code);
  return true;
}

bool Input::Admit(const TextEvent& event) {
  _keystrokes.emplace_back(event.Text);
  return true;
}

void Input::PlayPinch() {
  if (_touches.empty()) {
    for (const int side : {-1, 1}) {
      // The ids become -3 and -1, clear of the mouse's 0 and the positive ids of real fingers.
      _touches.push_back({.FingerId = side - 2,
                          .Position = _pinch->Centre + glm::vec2(side * kPinchHalfWidth, 0),
                          .Synthetic = true});
    }
    return;
  }

  const bool lifts = ++_pinch->QuietFrames > kPinchQuietFrames;
  // Covers 40% of the remaining way each frame: from spread 1 towards 1.15 the step is 0.06, which
  // moves each finger 1.44 pixels.
  const float step = (_pinch->TargetSpread - _pinch->Spread) * kSpreadEasing;
  _pinch->Spread += step;
  for (Touch& touch : _touches) {
    // The spread stays above zero, so a finger never crosses the centre and its side can be read
    // from its position.
    const float side = touch.Position.x < _pinch->Centre.x ? -1 : 1;
    touch.DeltaPosition = {side * step * kPinchHalfWidth, 0};
    touch.Position += touch.DeltaPosition;
    touch.Phase = lifts ? TouchPhase::Ended : TouchPhase::Moved;
  }
  if (lifts) _pinch.reset();
}

const Touch* Input::Pointer() const {
  return _touches.empty() || _touches.front().Synthetic ? nullptr : &_touches.front();
}

bool Input::PointerWentDown() const { return Pointer() && Pointer()->Phase == TouchPhase::Began; }

bool Input::PointerIsDown() const { return Pointer() && !Pointer()->IsLifted(); }

bool Input::PointerWentUp() const { return Pointer() && Pointer()->IsLifted(); }

bool Input::KeyWentDown(Key key) const {
  return std::ranges::find(_keystrokes, Keystroke(key)) != _keystrokes.end();
}

}  // namespace tessary
