// Where an object or a component is, as "Root/Panel" and "Root/Panel/Button".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby {

// From the root down to the object itself.
std::vector<std::string> GetParentNames(const SceneObject& object);
std::string GetPath(const SceneObject& object);
std::string GetPath(const Component& component);

}  // namespace tessary::quenby
