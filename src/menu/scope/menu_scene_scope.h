// What the scopes of the two menu scenes share: the bottom menu and its tabs, the badges, the
// like-us feature, the welcome-back gift, the force-update popup, the hint's view and the games'
// list, and the step that shows the menu once its queue has run. Each scene adds its own content.
#pragma once

#include <string>

#include "foundation/scopes/initializable_lifetime_scope.h"
#include "menu/scope/scene_view.h"

namespace tessary::menu {

class MenuSceneScope : public InitializableLifetimeScope {
 public:
  void Describe(Fields& f) override;

 protected:
  template <class T>
  RegistrationBuilder<T> RegisterSceneView(ContainerBuilder& builder) const {
    return menu::RegisterSceneView<T>(*this, builder);
  }
  // The menu's tabs are read from the asset of that name.
  void RegisterSharedFeatures(ContainerBuilder& builder, const std::string& menuConfig) const;

 private:
  Task<> AfterInitialization(Container* resolver) final;

  // Switched on once every feature has offered its popups, which starts the popup scheduler.
  Handle<SceneObject> _mainScreen;
};

}  // namespace tessary::menu
