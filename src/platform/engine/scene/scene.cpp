/*
 * Holds a scene's roots below one hidden object, whose activity decides whether anything in the
 * scene wakes.
 */
#include "platform/engine/scene/scene.h"

namespace tessary {

Scene::Scene(std::string name, State state) : _root(std::move(name)) {
  _root._scene = this;
  _root._activeSelf = _root._activeInHierarchy = state == State::Live;
}

Scene::~Scene() = default;

void Scene::Unload() {
  _root.DestroyAllBelow();
  EndLifetime();
}

}  // namespace tessary
