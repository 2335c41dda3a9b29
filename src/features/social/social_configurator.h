// Registers the friends and the player's own profile in the root scope.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::social {

class SocialConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterSocialTypes(TypeRegistry& types);

}  // namespace tessary::social
