/*
 * Turns values from input ports into held back, formatted or gradually changing outputs.
 * SetupPorts creates the ports and OnInputsChanged answers new values; the gate and the counter
 * let the initial one straight through. After that the gate waits for SendData, which
 * SendGateDataAction can call, and the counter runs a tween.
 */
#include "app/ui/presenters/value_presenters.h"

#include "platform/core/text/strings.h"

namespace tessary {

void DataGate::SendData() {
  _output.Send(_input.Value());
  _isUpToDate.Send(true);
}

void DataGate::SetupPorts(quenby::PortBuilder& ports) {
  _input = ports.CreateInput("Data");
  _output = ports.CreateOutput("Data");
  _isUpToDate = ports.CreateOutput<bool>("IsUpToDate");
}

void DataGate::OnInputsChanged(bool isInitialChange) {
  // A held value is not stored. SendData reads the input when it is called, so it sends the latest
  // value and skips those in between.
  isInitialChange ? SendData() : _isUpToDate.Send(false);
}

void SendGateDataAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("DataGate", _dataGate);
}

Task<> SendGateDataAction::Execute(quenby::Context) {
  _dataGate->SendData();
  co_return;
}

void FormatText::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("Format", _format);
}

void FormatText::SetupPorts(quenby::PortBuilder& ports) {
  for (auto open = _format.find('{'); open != std::string::npos;) {
    const auto close = _format.find('}', open + 2);
    if (close == std::string::npos) break;
    // In "{Done}/{Total}" the first braces are at 0 and 5, which gives "Done"; the search then
    // goes on from 5 and finds the next one at 7.
    const std::string name = _format.substr(open + 1, close - open - 1);
    // A name that occurs twice shares one input, and ReplaceAll fills both places.
    if (!ports.FindInput(name)) _inputs.push_back(ports.CreateInput(name));
    open = _format.find('{', close);
  }
  _output = ports.CreateOutput<std::string>("Formatted String");
}

void FormatText::OnInputsChanged(bool) {
  std::string text = _format;
  for (const auto& input : _inputs) {
    text = ReplaceAll(text, "{" + input.Port().Name() + "}", input.Value().ToString());
  }
  _output.Send(std::move(text));
}

void IntLerper::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("LerpTime", _lerpTime)("Ease", _ease);
}

void IntLerper::SetupPorts(quenby::PortBuilder& ports) {
  _endValue = ports.CreateInput<int>("End Value");
  _interpolated = ports.CreateOutput<int>("Interpolated Int");
}

void IntLerper::OnInputsChanged(bool isInitialChange) {
  if (isInitialChange) return Send(_endValue.Value());
  _tweener.Kill();
  // Starts from the number last sent, not from the old goal, so a change in the middle of a count
  // causes no jump.
  _tweener = Tween::Value(*this, _currentValue, _endValue.Value(), _lerpTime, [this](int value) {
               Send(value);
             }).With(_ease);
}

void IntLerper::Send(int value) {
  _currentValue = value;
  _interpolated.Send(value);
}

}  // namespace tessary
