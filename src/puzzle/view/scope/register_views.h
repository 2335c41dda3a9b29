// Offers components of the puzzle's scene as services of its scope.
#pragma once

#include "platform/core/container/container.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

template <class... Views>
void RegisterViews(ContainerBuilder& builder, const SceneObject& scene) {
  const auto add = [&]<class View>(View* view) {
    if (!view) throw ResolveError("The puzzle scene has no " + ShortTypeName(typeid(View)));
    builder.RegisterInstance(*view);
  };
  (add(scene.GetComponentInChildren<Views>(Include::Inactive)), ...);
}

}  // namespace tessary::puzzle
