/*
 * Builds a component's ports on demand, resolves its authored wires and decides when its inputs
 * are reported. Validation and waking look up wires the same way, so a bad name or an ambiguous
 * target raises the same error in both. Deliveries that come too early only leave a mark, which
 * enabling turns into one report.
 */
#include "framework/quenby/ports/quenby_component.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/assets/asset_error.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

void Connection::Describe(Fields& f) { f("Output", OutputName)("To", Target)("Input", InputName); }

void QuenbyComponent::Describe(Fields& f) { f("Connections", _connections); }

void QuenbyComponent::Validate() {
  for (const Connection& connection : _connections) {
    GetOutput(connection);
    GetInput(connection);
  }
}

PortBuilder& QuenbyComponent::Ports() {
  if (!_ports) {
    // The component's own ports are made first, so on a shared name its input is the one listed,
    // ahead of an action's.
    SetupPorts(_ports.emplace(*this));
    FunctorUtils::SetupPorts(*_ports, Actions());
  }
  return *_ports;
}

OutputPort& QuenbyComponent::GetOutput(const Connection& connection) {
  if (OutputPort* output = Ports().FindOutput(connection.OutputName)) return *output;
  throw AssetError(fmt::format("{} has no output \"{}\"", TypeName(), connection.OutputName));
}

InputPort& QuenbyComponent::GetInput(const Connection& connection) {
  if (!connection.Target) {
    throw AssetError(fmt::format("the wire from \"{}\" leads nowhere", connection.OutputName));
  }
  // Every component on the target is searched, and exactly one input must match. Without an input
  // name each listed input matches, so a target with two is refused.
  std::vector<InputPort*> matches;
  for (QuenbyComponent* component : connection.Target->GetComponents<QuenbyComponent>()) {
    for (InputPort* input : component->Ports().Inputs()) {
      if (connection.InputName.empty() || input->Name() == connection.InputName) {
        matches.push_back(input);
      }
    }
  }
  if (matches.size() == 1) return *matches.front();
  throw AssetError(fmt::format("{} has {} input \"{}\" for the wire from \"{}\"",
                               connection.Target->Name(), matches.empty() ? "no" : "more than one",
                               connection.InputName, connection.OutputName));
}

void QuenbyComponent::Awake() {
  // Needed even without wires, so that the ports exist by `DidAwake`.
  Ports();
  for (const Connection& connection : _connections) {
    // The target was there when the file loaded, but may have been destroyed since.
    if (connection.Target) GetOutput(connection).Connect(GetInput(connection));
  }
  _isAwake = true;
  DidAwake();
}

void QuenbyComponent::OnEnable() {
  if (_inputsHaveChanged) OnInputChanged();
  DidOnEnable();
}

void QuenbyComponent::Start() {
  _hasStarted = true;
  SendDataOnStart();
  DidStart();
}

void QuenbyComponent::SendDataOnStart() {
  // A wired input waits for its delivery even if it has a default. With no inputs at all, the
  // component reacts at once.
  const auto waits = [](const InputPort* input) { return input->IsConnected() || !input->IsSet(); };
  if (std::ranges::any_of(Ports().Inputs(), waits)) return;
  _inputsAreSet = true;
  OnInputsChanged(true);
}

void QuenbyComponent::OnInputChanged() {
  // An object that is being activated counts as active before all its components have woken.
  _inputsHaveChanged = !Object().IsActiveInHierarchy() || !_isAwake;
  if (_inputsHaveChanged) return;

  // Read before the update, to catch the moment of completion. With inputs A and B and no
  // defaults, A alone reports nothing, B then reports true, and a later A reports false.
  const bool isInitialChange = !_inputsAreSet;
  _inputsAreSet = std::ranges::all_of(Ports().Inputs(), &InputPort::IsSet);
  if (_inputsAreSet) OnInputsChanged(isInitialChange);
}

}  // namespace tessary::quenby
