// Scene loading, behind a seam.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/async/task.h"
#include "platform/engine/scene/world.h"

namespace tessary {

class ISceneManager {
 public:
  virtual ~ISceneManager() = default;

  virtual Scene& LoadScene(std::string_view name, LoadMode mode = LoadMode::Single) = 0;
  virtual Task<> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single) = 0;
  // Fails when no such scene is loaded.
  virtual Task<> UnloadSceneAsync(std::string name) = 0;
  // Null when it is not loaded.
  virtual Scene* GetSceneByName(std::string_view name) const = 0;
};

class GameSceneManager final : public ISceneManager, public Owner {
 public:
  Scene& LoadScene(std::string_view name, LoadMode mode = LoadMode::Single) override;
  Task<> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single) override;
  Task<> UnloadSceneAsync(std::string name) override;
  Scene* GetSceneByName(std::string_view name) const override;
};

}  // namespace tessary
