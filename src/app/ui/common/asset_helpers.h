// Loading from the asset catalogue by key, finished on the next frame. Whoever receives an instance
// owns it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/image.h"

namespace tessary::AssetHelpers {

// Gives the T on the new instance's root, or an empty handle if there is none. A failed load fails
// the task, and the callback is not called.
template <class T>
Task<Handle<T>> InstatiateType(std::string key, SceneObject* parent = nullptr,
                               std::function<void(Handle<T>)> callback = {}) {
  const Handle<SceneObject> instance =
      co_await AssetCatalog::Current().InstantiateAsync(std::move(key), parent);
  const Handle<T> component = instance->GetComponent<T>();
  if (callback) callback(component);
  co_return component;
}

// These two run on by themselves, and log a failure.
void LoadAndApplySprite(std::string key, Image& image);
// Gives the template itself, not an instance.
void LoadObject(std::string key, std::function<void(SceneObject&)> callback);

}  // namespace tessary::AssetHelpers
