// Widgets that turn touches and typing into actions.
#pragma once

#include <vector>

#include "app/ui/sequencer/animation_sequencer.h"
#include "app/ui/widgets/widget.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary::widgets {

// What buttons and toggles share.
class PressableWidget : public Widget, public IInteractable, public IPointerHandler {
 public:
  bool IsInteractable() const override;
  void SetInteractable(bool interactable) override { _isInteractable = interactable; }

  void OnPointerDown(const PointerEvent&) override { RunIfInteractable(_onDownActions); }
  void OnPointerUp(const PointerEvent&) override { RunIfInteractable(_onUpActions); }

  void Describe(Fields& f) override;

 protected:
  void DidAwake() override;
  ActionList Actions() const override;
  void RunIfInteractable(const ActionList& actions) const;

  bool _isInteractable = true;

 private:
  ActionList _onUpActions;
  ActionList _onDownActions;
};

// Added to one of the theme's buttons, it dims that while it is not interactable.
class Button final : public PressableWidget {
 public:
  void SetInteractable(bool interactable) override;
  void OnPointerClick(const PointerEvent&) override { RunIfInteractable(_onClickActions); }

  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& /*ports*/) override {}
  void OnInputsChanged(bool /*isInitialChange*/) override {}
  void DidAwake() override;
  ActionList Actions() const override;

  ActionList _onClickActions;
};

// Shows "IsToggled". A tap only runs actions; the model's new value then comes back on the input.
class Toggle final : public PressableWidget {
 public:
  void OnPointerClick(const PointerEvent&) override;

  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override {
    _isToggled = ports.CreateInput<bool>("IsToggled");
  }
  void OnInputsChanged(bool isInitialChange) override { Show(!isInitialChange).Forget(); }
  ActionList Actions() const override;
  Task<> Show(bool animate);

  Handle<AnimationSequencer> _onEnableSequencer;
  Handle<AnimationSequencer> _onDisableSequencer;
  Handle<SceneObject> _onEnableObject;
  Handle<SceneObject> _onDisableObject;
  ActionList _onEnableActions;
  ActionList _onDisableActions;

  Input<bool> _isToggled;
  int _changes = 0;
};

class Slider final : public Widget, public IInteractable {
 public:
  bool IsInteractable() const override { return _slider && _slider->IsInteractable(); }
  void SetInteractable(bool interactable) override { Control().SetInteractable(interactable); }

  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool /*isInitialChange*/) override { Control().SetValue(_input.Value()); }
  void DidAwake() override { Control().SetRange(_minValue, _maxValue); }
  void DidStart() override;
  ActionList Actions() const override;
  tessary::Slider& Control();
  void Report(const ActionList& actions);

  float _minValue = 0;
  float _maxValue = 1;
  ActionList _onValueChangedActions;
  ActionList _onEndEditActions;
  Handle<tessary::Slider> _slider;  // The one on this object, unless given.

  Input<float> _input;
  Output<float> _output;
};

// Sends what was typed once the player has finished.
class TextInput final : public Widget {
 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void DidAwake() override;

  Input<> _input;
  Output<std::string> _output;
};

// Runs actions at every edit. They have no ports, and ask the field for its text.
class InputField final : public Widget, public IInteractable {
 public:
  bool IsInteractable() const override { return _isInteractable; }
  void SetInteractable(bool interactable) override { _isInteractable = interactable; }

  std::string GetText() const { return Control().GetText(); }
  // Switching it on also gives it the keyboard.
  void ActivateInputField(bool interactable);

  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override { _text = ports.CreateInput<std::string>("Text"); }
  void OnInputsChanged(bool /*isInitialChange*/) override {
    Control().SetTextWithoutNotify(_text.Value());
  }
  void DidAwake() override;
  tessary::TextInput& Control() const { return RequireComponent<tessary::TextInput>(); }

  ActionList _onTextChanged;

  Input<std::string> _text;
  bool _isInteractable = false;
};

// Switches other widgets on and off.
class IsInteractable final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override {
    _input = ports.CreateInput<bool>("IsInteractable");
  }
  void OnInputsChanged(bool isInitialChange) override;

  std::vector<Handle<IInteractable>> _interactables;
  Input<bool> _input;
};

class SetInteractableAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<IInteractable> _widget;
  bool _isInteractable = false;
};

// Clicks a button each time that true arrives.
class FakeButtonClick final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override { _value = ports.CreateInput<bool>("Value"); }
  void OnInputsChanged(bool isInitialChange) override;

  Handle<Button> _targetButton;
  Input<bool> _value;
};

}  // namespace tessary::widgets
