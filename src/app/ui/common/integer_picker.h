// A number chosen with a minus and a plus button. The template Stepper is one in the game's look.
#pragma once

#include "app/ui/common/ui_button.h"

namespace tessary {

// The face of one of the two buttons. A picture that is not authored stays as it is.
class PickerButton final : public Component {
 public:
  void SetState(bool active);
  void Describe(Fields& f) override;

 private:
  Handle<Image> _backgroundImage;
  Sprite _backgroundActive;
  Sprite _backgroundInactive;
  Handle<Image> _directionImage;
  Sprite _directionActive;
  Sprite _directionInactive;
};

class IntegerPicker final : public Component {
 public:
  int CurrentValue() const { return _currentValue; }
  // Takes effect at the next UpdateTier.
  void SetRange(int minValue, int maxValue);
  // Clamps the value. Throws std::invalid_argument for an empty range.
  void UpdateTier(int newValue, bool forceUpdate = false);

  void Describe(Fields& f) override;

  Event<int> OnUpdated;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<UIButton> _buttonMinus;
  Handle<UIButton> _buttonPlus;
  int _minValue = 0;
  int _maxValue = 2;
  Handle<PickerButton> _pickerButtonMinus;
  Handle<PickerButton> _pickerButtonPlus;
  int _currentValue = 0;
};

}  // namespace tessary
