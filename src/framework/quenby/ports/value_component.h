// Holds one wired value for actions to read.
#pragma once

#include "framework/quenby/ports/quenby_component.h"

namespace tessary::quenby {

class ValueComponent final : public QuenbyComponent {
 public:
  template <class T>
  T GetValueAs() {
    Ports();
    return _input.Value().As<T>();
  }

 private:
  void SetupPorts(PortBuilder& ports) override { _input = ports.CreateInput("Value"); }
  void OnInputsChanged(bool /*isInitialChange*/) override {}

  Input<> _input;
};

}  // namespace tessary::quenby
