// The scope of the scene "Login", which logs the player in afresh and then opens the menu.
#pragma once

#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary {

class LoginScope final : public InitializableLifetimeScope {
 private:
  std::vector<InitType> InitializationQueue() const override;
  Task<> AfterInitialization(Container* resolver) override;
};

}  // namespace tessary
