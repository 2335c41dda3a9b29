// A component with ports. It is told whenever one of its inputs changes, once all of them hold a
// value; on an inactive object it waits, and is told once when it is enabled again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/ports/ports.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby {

// One authored wire, from an output of the component that lists it to an input on another object.
struct Connection {
  std::string OutputName;
  Handle<SceneObject> Target;
  std::string InputName;  // May be left out when the target has only one input.

  void Describe(Fields& f);
};

class QuenbyComponent : public Component {
 public:
  bool HasStarted() const { return _hasStarted; }
  Context GetContext() const { return {Object()}; }
  // Built on first use, which may be before the component wakes.
  PortBuilder& Ports();

  void Describe(Fields& f) override;
  // Rejects a file with a wire that leads from or to no port.
  void Validate() override;

 protected:
  // Only creates ports: it also runs on the template that instances are made from.
  virtual void SetupPorts(PortBuilder& ports) = 0;
  // `isInitialChange` is true when the inputs have just become complete, and for the call at start.
  virtual void OnInputsChanged(bool isInitialChange) = 0;
  // Unless overridden, reacts once if there is no delivery to wait for.
  virtual void SendDataOnStart();
  // The graphs whose actions' inputs become inputs of this component.
  virtual ActionList Actions() const { return {}; }

  virtual void DidAwake() {}
  virtual void DidOnEnable() {}
  virtual void DidStart() {}

 private:
  friend class InputPort;

  void Awake() final;
  void OnEnable() final;
  void Start() final;

  OutputPort& GetOutput(const Connection& connection);
  static InputPort& GetInput(const Connection& connection);
  void OnInputChanged();

  std::vector<Connection> _connections;
  std::optional<PortBuilder> _ports;
  bool _inputsAreSet = false;
  bool _inputsHaveChanged = false;
  bool _isAwake = false;
  bool _hasStarted = false;
};

}  // namespace tessary::quenby
