// The scope of the scene "AsyncMeta", the menu of the games against bots: the games' tab, the
// player's level with its ladder, and the shop and settings that both menus share. Like the other
// menu it is built anew at start-up and after every game.
#pragma once

#include "foundation/scopes/configurator.h"
#include "menu/scope/menu_scene_scope.h"

namespace tessary::menu {

// What the games' tab brings into the scope, with the settings and shop tabs.
class AsyncContentConfigurator final : public IConfigurator {
 public:
  AsyncContentConfigurator(const Component& scene, TabView& settingsView)
      : _scene(scene), _settingsView(settingsView) {}
  void Configure(ContainerBuilder& builder) override;

 private:
  const Component& _scene;
  TabView& _settingsView;
};

class AsyncMetaScope final : public MenuSceneScope {
 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  std::vector<InitType> InitializationQueue() const override;
};

}  // namespace tessary::menu
