/*
 * Climbs to the root first and adds names on the way back, so a path starts at the root; a
 * component's path ends with its type name.
 */
#include "framework/quenby/utilities/scene_object_paths.h"

#include "platform/core/text/format.h"

namespace tessary::quenby {

std::vector<std::string> GetParentNames(const SceneObject& object) {
  auto names = object.Parent() ? GetParentNames(*object.Parent()) : std::vector<std::string>();
  names.push_back(object.Name());
  return names;
}

std::string GetPath(const SceneObject& object) { return Join(GetParentNames(object), "/"); }

std::string GetPath(const Component& component) {
  return GetPath(component.Object()) + "/" + component.TypeName();
}

}  // namespace tessary::quenby
