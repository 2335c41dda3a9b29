// What every root scope needs of the engine, and the three screens that anyone may put up.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

// The engine's event system, and the switch for all pointer input.
class EventSystemConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

// The frame events, scene changes and the engine's online services.
class BasicMotorFeaturesConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

// The loading screen, the screen locker and the message box.
class BasicUIConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterStartupTypes(TypeRegistry& types);

}  // namespace tessary
