/*
 * Connects buttons, toggles, sliders and text fields to the ports and action lists of data-bound
 * screens. Input values flow from the ports into the controls; what the player does flows back
 * through an output port, an action list or both. Pressable widgets check that they are
 * interactable before running their actions, and small helpers switch that state or imitate a
 * click.
 */
#include "app/ui/widgets/control_widgets.h"

#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/ui/events/hit_area.h"

namespace tessary::widgets {
namespace {

// `first` is taken by value, so the lists stored in a widget stay untouched while the copy grows
// in the order given.
template <class... Lists>
ActionList Joined(ActionList first, const Lists&... others) {
  (first.insert(first.end(), others.begin(), others.end()), ...);
  return first;
}

}  // namespace

bool PressableWidget::IsInteractable() const {
  // Both must agree: the widget's own flag and the canvas groups that apply to its object.
  return _isInteractable && CanvasGroup::AllowsInteraction(Object());
}

void PressableWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("IsInteractable", _isInteractable)("OnUp", _onUpActions)("OnDown", _onDownActions);
}

void PressableWidget::DidAwake() { HitArea::Ensure(Object()); }

// A subclass with more lists joins them to this result, as `Button` and `Toggle` do; otherwise its
// own would be missing or would replace these.
ActionList PressableWidget::Actions() const { return Joined(_onUpActions, _onDownActions); }

void PressableWidget::RunIfInteractable(const ActionList& actions) const {
  if (IsInteractable()) Run(actions);
}

void Button::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  // The control is optional. The flag alone decides whether actions run; a control on the same
  // object merely follows it.
  if (auto* look = GetComponent<Control>()) look->SetInteractable(interactable);
}

void Button::Describe(Fields& f) {
  PressableWidget::Describe(f);
  f("OnClick", _onClickActions);
}

void Button::DidAwake() {
  PressableWidget::DidAwake();
  // A flag set to false in the asset has to reach the control as well. True is not passed on, so a
  // control disabled by itself stays disabled.
  if (!_isInteractable) SetInteractable(false);
}

ActionList Button::Actions() const { return Joined(PressableWidget::Actions(), _onClickActions); }

void Toggle::OnPointerClick(const PointerEvent&) {
  // An unwired toggle counts as off. The click only runs the actions for the opposite state; what
  // is shown changes when the wired value does.
  const bool isOn = _isToggled.Port().IsSet() && _isToggled.Value();
  RunIfInteractable(isOn ? _onDisableActions : _onEnableActions);
}

void Toggle::Describe(Fields& f) {
  PressableWidget::Describe(f);
  f("OnEnableSequencer", _onEnableSequencer)("OnDisableSequencer", _onDisableSequencer);
  f("OnEnableObject", _onEnableObject)("OnDisableObject", _onDisableObject);
  f("OnEnable", _onEnableActions)("OnDisable", _onDisableActions);
}

ActionList Toggle::Actions() const {
  return Joined(PressableWidget::Actions(), _onEnableActions, _onDisableActions);
}

Task<> Toggle::Show(bool animate) {
  // Numbers this change so that it can tell, after the wait, whether it is still the newest. If
  // change 1 is animating when change 2 arrives, it wakes to find `_changes` at 2 and leaves the
  // objects to change 2.
  const int change = ++_changes;
  const bool isOn = _isToggled.Value();
  // Presses are refused until the newest change is shown. An overtaken one leaves without lifting
  // this, as the newer one will.
  _isInteractable = false;
  const auto& sequencer = isOn ? _onEnableSequencer : _onDisableSequencer;
  if (animate && sequencer) co_await sequencer->Execute();
  // A slow animation must not paint an old value over a newer one.
  if (change != _changes) co_return;
  if (_onEnableObject) _onEnableObject->SetActive(isOn);
  if (_onDisableObject) _onDisableObject->SetActive(!isOn);
  _isInteractable = true;
}

void Slider::Describe(Fields& f) {
  Widget::Describe(f);
  f("MinValue", _minValue)("MaxValue", _maxValue)("Slider", _slider);
  f("OnValueChanged", _onValueChangedActions)("OnEndEdit", _onEndEditActions);
}

void Slider::SetupPorts(PortBuilder& ports) {
  // The two ports may share a name because one is an input and the other an output.
  _input = ports.CreateInput<float>("Value");
  _output = ports.CreateOutput<float>("Value");
}

void Slider::DidStart() {
  Control().ValueChanged.Subscribe(*this, [this] { Report(_onValueChangedActions); });
  Control().Released.Subscribe(*this, [this] { Report(_onEndEditActions); });
}

ActionList Slider::Actions() const { return Joined(_onValueChangedActions, _onEndEditActions); }

tessary::Slider& Slider::Control() {
  // A slider named in the asset comes first; otherwise the one on this object is looked up on
  // first use and kept.
  if (!_slider) _slider = RequireComponent<tessary::Slider>();
  return *_slider;
}

void Slider::Report(const ActionList& actions) {
  // The value goes out first, so the actions already see it downstream.
  _output.Send(Control().Value());
  Run(actions);
}

void TextInput::SetupPorts(PortBuilder& ports) {
  // The default is an empty value, which lets an unwired input leave the control's text alone.
  _input = ports.CreateInput("Text", DynamicValue());
  _output = ports.CreateOutput<std::string>("Text");
}

void TextInput::OnInputsChanged(bool) {
  const DynamicValue text = _input.Value();
  if (text.HasValue()) RequireComponent<tessary::TextInput>().SetText(text.ToString());
}

void TextInput::DidAwake() {
  auto& control = RequireComponent<tessary::TextInput>();
  control.FocusChanged.Subscribe(*this, [this, &control](bool hasFocus) {
    // Sent when the field loses focus, so half-typed text never reaches the output.
    if (!hasFocus) _output.Send(control.GetText());
  });
}

void InputField::ActivateInputField(bool interactable) {
  _isInteractable = interactable;
  Control().SetInteractable(interactable);
  // Enabling the field also focuses it, so the player can type at once.
  if (interactable) Control().Focus();
}

void InputField::Describe(Fields& f) {
  Widget::Describe(f);
  f("OnTextChanged", _onTextChanged);
}

void InputField::DidAwake() {
  // `typed` is a copy, which outlasts whatever the actions do to the control. They may even
  // destroy the widget, hence the check that it is alive, and the text is put back without notice
  // so that this handler does not set itself off again.
  Control().TextChanged.Subscribe(*this, [this](std::string typed) {
    Run(_onTextChanged);
    // The actions may have changed the model, whose text must not replace what is being typed.
    if (IsAlive() && GetText() != typed) Control().SetTextWithoutNotify(typed);
  });
}

void IsInteractable::Describe(Fields& f) {
  Widget::Describe(f);
  f("Interactables", _interactables);
}

void IsInteractable::OnInputsChanged(bool) {
  // One input drives the whole list; empty entries are passed over.
  for (const auto& widget : _interactables) {
    if (widget) widget->SetInteractable(_input.Value());
  }
}

void SetInteractableAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("Widget", _widget)("IsInteractable", _isInteractable);
}

Task<> SetInteractableAction::Execute(quenby::Context) {
  _widget->SetInteractable(_isInteractable);
  co_return;
}

void FakeButtonClick::Describe(Fields& f) {
  Widget::Describe(f);
  f("TargetButton", _targetButton);
}

void FakeButtonClick::OnInputsChanged(bool) {
  // The first value counts too, so an input that starts out true clicks straight away. A change to
  // false does nothing.
  if (_value.Value() && _targetButton) _targetButton->OnPointerClick({});
}

}  // namespace tessary::widgets
