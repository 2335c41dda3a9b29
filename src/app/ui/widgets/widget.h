// The base of the data-bound widgets. Values reach a widget on its input ports, and what the player
// does leaves it as a run of actions or on an output: it never touches a model. One that shares its
// name with a component of the engine is authored with "Widget" added, as in <TextWidget/>.
#pragma once

#include <string>

#include "framework/quenby/ports/quenby_component.h"

namespace tessary::widgets {

using quenby::ActionList;
using quenby::DynamicValue;
using quenby::Output;
using quenby::PortBuilder;
template <class T = DynamicValue>
using Input = quenby::Input<T>;

class Widget : public quenby::QuenbyComponent {
 protected:
  // Without waiting for them.
  void Run(const ActionList& actions) const {
    quenby::FunctorUtils::ExecuteActions(actions, GetContext()).Forget();
  }
};

// A widget that acts on the text form of its one input, "Value": "True", "Gold", "7" or "null".
class SelectorWidget : public Widget {
 protected:
  virtual void Select(const std::string& value) = 0;

 private:
  void SetupPorts(PortBuilder& ports) final { _value = ports.CreateInput("Value"); }
  void OnInputsChanged(bool /*isInitialChange*/) final {
    const DynamicValue value = _value.Value();
    Select(value.HasValue() ? value.ToString() : "null");
  }

  Input<> _value;
};

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual bool IsInteractable() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace tessary::widgets
