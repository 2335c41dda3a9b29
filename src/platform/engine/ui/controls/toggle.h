// A button that is on or off, shown as a tick box or as a switch. Below a ToggleGroup it is one of
// several choices.
#pragma once

#include "platform/engine/draw/graphic.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

class Toggle final : public Button {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool on);
  // For showing a value that is already stored: nothing is raised, and nothing slides.
  void SetOnWithoutNotify(bool on);

  Event<bool> ValueChanged;

  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Update() override;
  void Show();

  bool _isOn = false;
  Handle<SceneObject> _check;  // Active while on.
  Handle<SceneObject> _knob;  // Anchored to its parent's left while off, and to its right while on.
  Handle<Graphic> _track;     // Takes one of the two colours.
  Color _onColor;
  Color _offColor;

  float _shown = 0;  // From 0, off, to 1.
};

// Of the toggles below it, at most one is on.
class ToggleGroup final : public Component {
 public:
  // Whether a tap on the chosen toggle takes the choice back.
  bool AllowsSwitchOff() const { return _allowSwitchOff; }

  void Describe(Fields& f) override;

 private:
  bool _allowSwitchOff = false;
};

}  // namespace tessary
