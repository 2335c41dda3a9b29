// The second half of loading a scene or a template: a plan becomes objects. All of them exist
// before the first field is read, so a reference may point forwards.
#pragma once

#include "platform/engine/assets/object_plan.h"
#include "platform/engine/scene/scene.h"

namespace tessary {

// Makes a root of `dormant`; nothing is left there when it fails.
SceneObject& BuildObject(const ObjectPlan& plan, const TypeRegistry& types, Scene& dormant);

}  // namespace tessary
