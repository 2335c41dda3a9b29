// Offers a view of the menu's scene as a service of the scene's scope.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/container/container.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::menu {

// The one component of that class on or below the scope's object, active or not.
template <class T>
RegistrationBuilder<T> RegisterSceneView(const Component& scope, ContainerBuilder& builder) {
  T* view = scope.GetComponentInChildren<T>(Include::Inactive);
  if (!view) throw std::logic_error("The menu's scene has no " + ShortTypeName(typeid(T)));
  return builder.RegisterInstance(*view);
}

}  // namespace tessary::menu
