// A named set of root objects that are loaded and unloaded together.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace tessary {

class Scene final : public Owner {
 public:
  // Nothing in a dormant scene ever wakes: templates are kept in one.
  enum class State { Live, Dormant };

  Scene(std::string name, State state);
  ~Scene() override;

  const std::string& Name() const { return _root.Name(); }
  std::vector<SceneObject*> Roots() const { return _root.Children(); }
  // Without a copy, for loops that leave the hierarchy alone.
  auto EachRoot() const { return _root.EachChild(); }
  SceneObject& CreateObject(std::string name) {
    return SceneObject::Create(std::move(name), &_root);
  }

  template <class T>
  T* FindComponent(Include include = Include::ActiveOnly) const {
    return _root.GetComponentInChildren<T>(include);
  }
  template <class T>
  std::vector<T*> FindComponents(Include include = Include::ActiveOnly) const {
    return _root.GetComponentsInChildren<T>(include);
  }

 private:
  friend class SceneObject;
  friend class World;

  void Unload();

  SceneObject _root;
};

}  // namespace tessary
