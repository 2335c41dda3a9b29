// Puts the friends arcade into the root scope and its types into the catalogue.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {
class TypeRegistry;
}  // namespace tessary

namespace tessary::social {

class ArcadeConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterArcadeTypes(TypeRegistry& types);

}  // namespace tessary::social
