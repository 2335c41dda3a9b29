// The named inputs and outputs through which components pass values. A value sent on an output
// reaches every wired input at once, depth first.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/quenby/ports/dynamic_value.h"

namespace tessary::quenby {

class OutputPort;
class QuenbyComponent;

class InputPort {
 public:
  InputPort(QuenbyComponent& component, std::string name, std::optional<DynamicValue> defaultValue);

  const std::string& Name() const { return _name; }
  QuenbyComponent& Holder() const { return _component; }
  // The last value delivered, or the default when that was nothing.
  const DynamicValue& Value() const { return _value.HasValue() ? _value : _defaultValue; }
  // Nothing unless the port was made with a default.
  const DynamicValue& DefaultValue() const { return _defaultValue; }
  // It has a default, or something was delivered.
  bool IsSet() const { return _isSet; }
  // It was wired, even if the output that it was wired from has gone since.
  bool IsConnected() const { return _connectedOutput != nullptr; }
  // The output wired to it last, while that output's component lives.
  const OutputPort* ConnectedOutput() const { return _connectedLife ? _connectedOutput : nullptr; }

  void SetValue(DynamicValue value);

 private:
  friend class OutputPort;

  QuenbyComponent& _component;
  std::string _name;
  DynamicValue _value;
  DynamicValue _defaultValue;
  bool _isSet;
  const OutputPort* _connectedOutput = nullptr;
  LifeSign _connectedLife;
};

class OutputPort {
 public:
  OutputPort(QuenbyComponent& component, std::string name)
      : _component(component), _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  // The last value sent. An input that is connected later does not get it.
  const DynamicValue& Value() const { return _value; }

  void Connect(InputPort& input);
  void Send(DynamicValue value);

 private:
  struct Target {
    LifeSign Life;
    InputPort* Port;
  };

  QuenbyComponent& _component;
  std::string _name;
  DynamicValue _value;
  std::vector<Target> _connectedInputs;
};

// A component's typed view of one of its inputs.
template <class T = DynamicValue>
class Input {
 public:
  Input() = default;
  explicit Input(InputPort& port) : _port(&port) {}

  T Value() const { return Port().Value().template As<T>(); }
  void SetValue(T value) const { Port().SetValue(std::move(value)); }
  InputPort& Port() const { return _port ? *_port : throw std::logic_error("No such input yet"); }

 private:
  InputPort* _port = nullptr;
};

template <class T = DynamicValue>
class Output {
 public:
  Output() = default;
  explicit Output(OutputPort& port) : _port(&port) {}

  void Send(T value) const { Port().Send(std::move(value)); }
  OutputPort& Port() const { return _port ? *_port : throw std::logic_error("No such output yet"); }

 private:
  OutputPort* _port = nullptr;
};

// Makes and keeps the ports of one component. Of two with the same name only the first is listed,
// so the second can never be wired.
class PortBuilder {
 public:
  explicit PortBuilder(QuenbyComponent& parent) : _parent(parent) {}

  template <class T = DynamicValue>
  Input<T> CreateInput(std::string name) {
    return Input<T>(AddInput(std::move(name), std::nullopt));
  }
  template <class T>
  Input<T> CreateInput(std::string name, T defaultValue) {
    return Input<T>(AddInput(std::move(name), DynamicValue(std::move(defaultValue))));
  }
  template <class T = DynamicValue>
  Output<T> CreateOutput(std::string name) {
    return Output<T>(_outputs.emplace_back(_parent, std::move(name)));
  }

  const std::vector<InputPort*>& Inputs() const { return _listedInputs; }
  InputPort* FindInput(std::string_view name) const;
  OutputPort* FindOutput(std::string_view name);

 private:
  InputPort& AddInput(std::string name, std::optional<DynamicValue> defaultValue);

  QuenbyComponent& _parent;
  std::deque<InputPort> _inputs;
  std::deque<OutputPort> _outputs;
  std::vector<InputPort*> _listedInputs;
};

}  // namespace tessary::quenby
