#include "main/login_scope.h"

#include "app/game/flow/meta_layer.h"
#include "app/shell/startup/startup_adapters.h"
#include "foundation/scopes/scope_initializer.h"
#include "foundation/screens/loading_screen.h"
#include "platform/core/async/waits.h"

namespace tessary {

std::vector<InitType> LoginScope::InitializationQueue() const {
  return {InitType::Init<ReloginInitializationAdapter>()};
}

Task<> LoginScope::AfterInitialization(Container* resolver) {
  auto& loadingScreen = resolver->Resolve<ILoadingScreenController>();
  loadingScreen.ShowLoadingScreen();
  // Whoever loaded this scene has to see it initialized before the next can be asked for.
  co_await DelayFrames(2);
  // This scope ends with its scene, so the last step is the root's.
  resolver->Resolve<IScopeInitializer>()
      .InitializeScope(resolver->Resolve<MetaLayer>().GetMetaSceneName())
      .Finally(*Root(), [&loadingScreen] { loadingScreen.HideLoadingScreen(); })
      .Forget();
}

}  // namespace tessary
