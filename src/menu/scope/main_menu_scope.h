// The scope of the scene "RenovationMeta". It is built anew at start-up and after every game, so
// whatever a controller decides in its constructor is decided once for each visit.
#pragma once

#include "foundation/scopes/configurator.h"
#include "menu/scope/menu_scene_scope.h"

namespace tessary::menu {

// What the renovation and map tabs bring into the scope, with the settings and shop tabs.
class ContentConfigurator final : public IConfigurator {
 public:
  ContentConfigurator(const Component& scene, TabView& settingsView)
      : _scene(scene), _settingsView(settingsView) {}
  void Configure(ContainerBuilder& builder) override;

 private:
  const Component& _scene;
  TabView& _settingsView;
};

class MainMenuScope final : public MenuSceneScope {
 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  std::vector<InitType> InitializationQueue() const override;
};

}  // namespace tessary::menu
