// The one way to change scenes: it loads a scene as a child of the root scope and waits for the
// scene's queue.
#pragma once

#include <string>

#include "platform/core/async/task.h"

namespace tessary {

class Container;
class ISceneManager;

class IScopeInitializer {
 public:
  virtual ~IScopeInitializer() = default;

  // Fails when the load or the queue does. While another change is running it logs an error, loads
  // nothing and succeeds at once.
  virtual Task<> InitializeScope(std::string sceneName) = 0;
};

class ScopeInitializer final : public IScopeInitializer, public Owner {
 public:
  ScopeInitializer(Container& rootScope, ISceneManager& sceneManager)
      : _rootScope(rootScope), _sceneManager(sceneManager) {}

  Task<> InitializeScope(std::string sceneName) override;

 private:
  Task<> ChangeScene(std::string sceneName);

  Container& _rootScope;
  ISceneManager& _sceneManager;
  Task<> _change;
};

}  // namespace tessary
