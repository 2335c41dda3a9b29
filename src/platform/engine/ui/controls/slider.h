// Picks a number from a range by a tap or a drag, from left to right.
#pragma once

#include "platform/engine/ui/controls/control.h"

namespace tessary {

class Slider final : public Control, public IDragHandler {
 public:
  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value lies in the range, from 0 to 1.
  float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  Event<float> ValueChanged;
  // The finger has left: the moment to store the value.
  Event<> Released;

  void Describe(Fields& f) override;
  void OnFieldsChanged() override { SetValueWithoutNotify(_value); }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Awake() override;

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  Handle<SceneObject> _fill;  // Its right anchor follows the value.
  Handle<SceneObject> _knob;  // Travels the width of its parent.
};

}  // namespace tessary
