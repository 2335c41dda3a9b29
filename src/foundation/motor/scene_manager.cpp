/*
 * Forwards scene loading to the asset catalogue and scene lookup to the world; unloading is the
 * one operation with steps of its own.
 */
#include "foundation/motor/scene_manager.h"

#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

Scene& GameSceneManager::LoadScene(std::string_view name, LoadMode mode) {
  return AssetCatalog::Current().LoadScene(name, mode);
}

Task<> GameSceneManager::LoadSceneAsync(std::string name, LoadMode mode) {
  return AssetCatalog::Current().LoadSceneAsync(std::move(name), mode);
}

Task<> GameSceneManager::UnloadSceneAsync(std::string name) {
  co_await NextFrame();
  // Looked up after the wait, so that no scene pointer is held across the frame. A missing scene
  // fails the task, not the call.
  Scene* scene = GetSceneByName(name);
  if (!scene) throw std::invalid_argument("The scene " + name + " is not loaded");
  World::Current().UnloadScene(*scene);
}

Scene* GameSceneManager::GetSceneByName(std::string_view name) const {
  return World::Current().FindScene(name);
}

}  // namespace tessary
