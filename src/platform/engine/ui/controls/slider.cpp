/*
 * Turns a press or a drag along the rail into a number and places the fill and the knob by it.
 * Every change of the value goes through SetValueWithoutNotify, which rounds, clamps and moves the
 * anchors; SetValue adds the event when the result differs.
 */
#include "platform/engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/projection.h"

namespace tessary {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes before clamping, so an end that is not whole can still be reached: with a
  // maximum of 2.5, 2.6 rounds to 3 and is held at 2.5.
  _value = std::max(_minValue, std::min(_wholeNumbers ? std::round(value) : value, _maxValue));
  const float at = NormalizedValue();
  if (_fill) {
    RectTransform& fill = _fill->GetTransform();
    fill.SetAnchors({0, fill.AnchorMin().y}, {at, fill.AnchorMax().y});
  }
  if (_knob) {
    RectTransform& knob = _knob->GetTransform();
    knob.SetAnchors({at, knob.AnchorMin().y}, {at, knob.AnchorMax().y});
  }
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Even if the value stays the same, its place in the new range may not, and this moves the
  // anchors too.
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

void Slider::Describe(Fields& f) {
  Control::Describe(f);
  f("Value", _value)("MinValue", _minValue)("MaxValue", _maxValue)("WholeNumbers", _wholeNumbers);
  f("Fill", _fill)("Knob", _knob);
}

void Slider::OnPointerUp(const PointerEvent&) {
  if (IsInteractable()) Released.Raise();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const SceneObject& rail = _knob && _knob->Parent() ? *_knob->Parent() : Object();
  const Rect& span = rail.GetTransform().LocalRect();
  const float at = InverseLerp(span.Min.x, span.Max.x, ScreenToLocalPoint(rail, event.Position).x);
  SetValue(Lerp(_minValue, _maxValue, at));
}

void Slider::Awake() {
  Control::Awake();
  SetValueWithoutNotify(_value);
}

}  // namespace tessary
