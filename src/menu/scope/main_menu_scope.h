// The scope of the scene "RenovationMeta". It is built anew at start-up and after every game, so
// whatever a controller decides in its constructor is decided once for each visit.
#pragma once

#include "foundation/scopes/initializable_lifetime_scope.h"
#include "menu/scope/scene_view.h"

namespace tessary::menu {

class MainMenuScope final : public InitializableLifetimeScope {
 public:
  void Describe(Fields& f) override;

 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  std::vector<InitType> InitializationQueue() const override;
  Task<> AfterInitialization(Container* resolver) override;

  template <class T>
  RegistrationBuilder<T> RegisterSceneView(ContainerBuilder& builder) const {
    return menu::RegisterSceneView<T>(*this, builder);
  }

  // Switched on once every feature has offered its popups, which starts the popup scheduler.
  Handle<SceneObject> _mainScreen;
};

}  // namespace tessary::menu
