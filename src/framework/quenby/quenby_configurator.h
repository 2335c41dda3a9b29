// The UI framework's composition root: nothing else registers its systems. The root scope calls
// both configurators once its own features are in, and WaitUntilInitialized once its queue is
// through.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary::quenby {

// The economy of the domain systems.
class CoreConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

// Navigation, the player centre, the framework's own systems and the domain systems. The scope
// must have the frame events and the backend client, with PersistedUserStateSystemData among the
// records of its user-state module. Each system is made when it is first asked for.
class QuenbyConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;

  // Injects and initializes the services enabled so far, in their order, then lets the user state
  // merge and makes navigation known to screens.
  static void WaitUntilInitialized(Container& scope);
};

}  // namespace tessary::quenby
