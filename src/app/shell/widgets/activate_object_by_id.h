// Shows some objects only while its id is among those asked for.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class ActivateObjectById final : public Component {
 public:
  void ActivateObject(const std::vector<std::string>& ids) {
    const bool isListed = std::ranges::find(ids, _id) != ids.end();
    for (const auto& object : _sceneObjects) object->SetActive(isListed);
  }
  void Describe(Fields& f) override { f("Id", _id)("SceneObjects", _sceneObjects); }

 private:
  std::string _id;
  std::vector<Handle<SceneObject>> _sceneObjects;
};

}  // namespace tessary
