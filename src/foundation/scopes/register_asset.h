// Offers a configuration asset as a service. It is loaded when it is first asked for.
#pragma once

#include <string>

#include "platform/core/container/container.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

// By default from the file that is named after its class.
template <class T>
RegistrationBuilder<T> RegisterAsset(ContainerBuilder& builder,
                                     std::string key = std::string(ShortTypeName(typeid(T)))) {
  return builder.RegisterLookup<T>(
      [key = std::move(key)](Container&) -> T& { return *AssetCatalog::Current().Load<T>(key); });
}

}  // namespace tessary
