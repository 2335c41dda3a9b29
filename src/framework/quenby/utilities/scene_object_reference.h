// An asset through which one file reaches an object that lives in another.
#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby {

class SceneObjectReference final : public Asset {
 public:
  // Null when none is registered, or it has been destroyed.
  SceneObject* Get() const { return _sceneObject.Get(); }
  void Register(SceneObject& object) { _sceneObject = object; }
  void Unregister() { _sceneObject.Reset(); }

 private:
  Handle<SceneObject> _sceneObject;
};

}  // namespace tessary::quenby
