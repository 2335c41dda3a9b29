/*
 * Raises Clicked for a tap that counts, and eases the scale towards its pressed size while the
 * finger is down on the button, and back afterwards.
 */
#include "platform/engine/ui/controls/button.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kPressTime = 60ms;

}  // namespace

void Button::Describe(Fields& f) {
  Control::Describe(f);
  f("PressedScale", _pressedScale)("TapOnly", _tapOnly);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (TakesClick(event)) Clicked.Raise();
}

void Button::OnDisable() {
  _isDown = _isOver = false;
  SetDepth(0);
}

void Button::Update() { SetDepth(Approach(_depth, IsPressed() ? 1 : 0, kPressTime)); }

// At rest the scale is left to whoever else animates it.
void Button::SetDepth(float depth) {
  if (depth == _depth || _pressedScale == 1) return;
  // Taken anew at each start from rest, so the button returns to the scale that it had then.
  if (_depth == 0) _restScale = GetTransform().LocalScale();
  _depth = depth;
  GetTransform().SetLocalScale(_restScale * Lerp(1.0f, _pressedScale, depth));
}

}  // namespace tessary
