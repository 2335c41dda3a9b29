#include "foundation/scopes/scope_initializer.h"

#include <stdexcept>

#include "foundation/logging/core_logger.h"
#include "foundation/motor/scene_manager.h"
#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary {

Task<> ScopeInitializer::InitializeScope(std::string sceneName) {
  if (_change.IsPending()) {
    CoreLogger::LogError("Can't initialize multiple scopes in the same time", "ScopeInitializer");
    co_return;
  }
  _change = ChangeScene(std::move(sceneName));
  co_await _change;
}

Task<> ScopeInitializer::ChangeScene(std::string sceneName) {
  const Container::ParentOverride parent(_rootScope);
  co_await _sceneManager.LoadSceneAsync(sceneName, LoadMode::Single);

  const Scene* scene = _sceneManager.GetSceneByName(sceneName);
  auto* scope = scene ? scene->FindComponent<InitializableLifetimeScope>() : nullptr;
  if (!scope) throw std::runtime_error("The scene " + sceneName + " has no initializable scope");
  co_await scope->WaitUntilInitialized();
}

}  // namespace tessary
