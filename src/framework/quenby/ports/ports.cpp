/*
 * Wires outputs to inputs and carries values across. Sending stores the value, then sets each
 * living input, whose component reacts before the next input is served.
 */
#include "framework/quenby/ports/ports.h"

#include <algorithm>

#include "framework/quenby/ports/quenby_component.h"

namespace tessary::quenby {

InputPort::InputPort(QuenbyComponent& component, std::string name,
                     std::optional<DynamicValue> defaultValue)
    : _component(component),
      _name(std::move(name)),
      _defaultValue(defaultValue.value_or(DynamicValue())),
      _isSet(defaultValue.has_value()) {}

void InputPort::SetValue(DynamicValue value) {
  _value = std::move(value);
  // Delivering nothing also counts as set, though `Value()` then gives the default.
  _isSet = true;
  _component.OnInputChanged();
}

void OutputPort::Connect(InputPort& input) {
  input._connectedOutput = this;
  input._connectedLife = _component.Life();
  // The life sign of the input's component guards the raw port pointer, which `Send` follows only
  // while that component lives.
  _connectedInputs.push_back({input.Holder().Life(), &input});
}

void OutputPort::Send(DynamicValue value) {
  _value = value;
  for (const Target& target : _connectedInputs) {
    if (target.Life) target.Port->SetValue(value);
  }
}

InputPort& PortBuilder::AddInput(std::string name, std::optional<DynamicValue> defaultValue) {
  // The deque never moves its elements when it grows, so pointers and references to ports stay
  // good.
  InputPort& input = _inputs.emplace_back(_parent, std::move(name), std::move(defaultValue));
  if (!FindInput(input.Name())) _listedInputs.push_back(&input);
  return input;
}

InputPort* PortBuilder::FindInput(std::string_view name) const {
  const auto found = std::ranges::find(_listedInputs, name, &InputPort::Name);
  return found == _listedInputs.end() ? nullptr : *found;
}

OutputPort* PortBuilder::FindOutput(std::string_view name) {
  const auto found = std::ranges::find(_outputs, name, &OutputPort::Name);
  return found == _outputs.end() ? nullptr : &*found;
}

}  // namespace tessary::quenby
