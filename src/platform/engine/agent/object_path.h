// Finds active objects by path. "/" steps to a child and "//" to any descendant; a step is a name,
// "*" or "..", and may end in "[@id=7]". A path without a leading slash may begin anywhere.
//
//   /Canvas/Popup/OKButton      Popup//Title      //*[@id=42]//Icon
#pragma once

#include <string_view>
#include <vector>

namespace tessary {

class SceneObject;

std::vector<SceneObject*> FindByPath(std::string_view path);

}  // namespace tessary
