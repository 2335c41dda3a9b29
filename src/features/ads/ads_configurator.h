// Registers the advert layer, its rules and the game's use of them.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::ads {

class AdsConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterAdsTypes(TypeRegistry& types);

}  // namespace tessary::ads
