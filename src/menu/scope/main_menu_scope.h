// The scope of the scene "RenovationMeta". It is built anew at start-up and after every game, so
// whatever a controller decides in its constructor is decided once for each visit.
#pragma once

#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary::menu {

class MainMenuScope final : public InitializableLifetimeScope {
 public:
  void Describe(Fields& f) override;

 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  std::vector<InitType> InitializationQueue() const override;
  Task<> AfterInitialization(Container* resolver) override;

  // The one component of that class on or below this object, active or not.
  template <class T>
  RegistrationBuilder<T> RegisterSceneView(ContainerBuilder& builder) const {
    T* view = GetComponentInChildren<T>(Include::Inactive);
    if (!view) throw std::logic_error("The menu's scene has no " + ShortTypeName(typeid(T)));
    return builder.RegisterInstance(*view);
  }

  // Switched on once every feature has offered its popups, which starts the popup scheduler.
  Handle<SceneObject> _mainScreen;
};

}  // namespace tessary::menu
