// What the scopes of the two menu scenes share: the bottom menu and its tabs, the badges, the
// like-us feature, the welcome-back gift, the force-update popup, the hint's view and the games'
// list, and the step that shows the menu once its queue has run. Each scene registers its own
// content in between, in the order that its file lists.
#pragma once

#include <string>

#include "foundation/scopes/initializable_lifetime_scope.h"
#include "menu/scope/scene_view.h"

namespace tessary::menu {

class TabView;

class MenuSceneScope : public InitializableLifetimeScope {
 public:
  void Describe(Fields& f) override;

 protected:
  template <class T>
  RegistrationBuilder<T> RegisterSceneView(ContainerBuilder& builder) const {
    return menu::RegisterSceneView<T>(*this, builder);
  }
  TabView& SettingsView() const { return *_settingsView; }

  // The like-us controllers and the menu's own reward popup.
  void RegisterPopupControllers(ContainerBuilder& builder) const;
  void RegisterBadges(ContainerBuilder& builder) const;
  void RegisterMenu(ContainerBuilder& builder) const;
  void RegisterUpdateAndWelcomeBack(ContainerBuilder& builder) const;
  // The bottom menu, the tabs' holder, the hint and the like-us badge.
  void RegisterSharedViews(ContainerBuilder& builder) const;

 private:
  Task<> AfterInitialization(Container* resolver) final;

  // Switched on once every feature has offered its popups, which starts the popup scheduler.
  Handle<SceneObject> _mainScreen;
  Handle<TabView> _settingsView;
};

}  // namespace tessary::menu
