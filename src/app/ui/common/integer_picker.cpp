/*
 * Turns clicks on two buttons into steps of one through UpdateTier, which clamps the value,
 * updates both buttons, stores the value and then tells the listeners. SetRange only stores the
 * limits, so a caller that keeps the same value needs a forced UpdateTier for the buttons to
 * follow.
 */
#include "app/ui/common/integer_picker.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void PickerButton::Describe(Fields& f) {
  f("BackgroundImage", _backgroundImage)("DirectionImage", _directionImage);
  f("BackgroundActive", _backgroundActive)("BackgroundInactive", _backgroundInactive);
  f("DirectionActive", _directionActive)("DirectionInactive", _directionInactive);
}

void PickerButton::SetState(bool active) {
  const auto show = [](const Handle<Image>& image, const Sprite& sprite) {
    if (image && sprite) image->SetSprite(sprite);
  };
  show(_backgroundImage, active ? _backgroundActive : _backgroundInactive);
  show(_directionImage, active ? _directionActive : _directionInactive);
}

void IntegerPicker::Describe(Fields& f) {
  f("ButtonMinus", _buttonMinus)("ButtonPlus", _buttonPlus);
  f("PickerButtonMinus", _pickerButtonMinus)("PickerButtonPlus", _pickerButtonPlus);
  f("MinValue", _minValue)("MaxValue", _maxValue)("CurrentValue", _currentValue);
}

void IntegerPicker::OnEnable() {
  // The value is read at the click, not at the subscription, so repeated clicks go on from the
  // latest one.
  _buttonMinus->OnButtonClick.Subscribe(*this, [this] { UpdateTier(_currentValue - 1); });
  _buttonPlus->OnButtonClick.Subscribe(*this, [this] { UpdateTier(_currentValue + 1); });
}

void IntegerPicker::OnDisable() {
  if (_buttonMinus) _buttonMinus->OnButtonClick.Unsubscribe(*this);
  if (_buttonPlus) _buttonPlus->OnButtonClick.Unsubscribe(*this);
}

void IntegerPicker::SetRange(int minValue, int maxValue) {
  _minValue = minValue;
  _maxValue = maxValue;
}

void IntegerPicker::UpdateTier(int newValue, bool forceUpdate) {
  // std::clamp is undefined when the low limit exceeds the high one, so this check comes first.
  if (_maxValue < _minValue) throw std::invalid_argument("The picker's range is empty");
  const int value = std::clamp(newValue, _minValue, _maxValue);
  // With a range of 0 to 2 and a value of 2, plus asks for 3, which is clamped to 2 and ends here
  // without an event.
  if (value == _currentValue && !forceUpdate) return;
  if (_pickerButtonPlus) _pickerButtonPlus->SetState(value != _maxValue);
  if (_pickerButtonMinus) _pickerButtonMinus->SetState(value != _minValue);
  _buttonPlus->SetInteractable(value != _maxValue);
  _buttonMinus->SetInteractable(value != _minValue);
  // Stored before the event, so that a listener reading CurrentValue sees the new number.
  _currentValue = value;
  OnUpdated.Raise(value);
}

}  // namespace tessary
