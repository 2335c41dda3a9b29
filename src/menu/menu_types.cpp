#include "menu/menu_types.h"

#include "menu/force_update/local_force_update.h"
#include "menu/hud/background_cross_fade.h"
#include "menu/hud/hud_animator.h"
#include "menu/hud/hud_components.h"
#include "menu/hud/page_system.h"
#include "menu/hud/swipe.h"
#include "menu/scope/main_menu_scope.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/shop_tab.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::menu {

void RegisterMenuTypes(TypeRegistry& types) {
  types.Add<MainMenuScope, MainMenuConfig, MenuView, MenuButton, ButtonExpander, ImageAlphaFader,
            ContentView, TabView, ShopTabView>();
  types.Add<HudAnimation, HudAnimationCustom, HudAnimator, DifficultBotVisualContainer,
            RemoveComponentsOnStart, LookHereAnimation, SwipeX, SwipeY, PageSystem, DotIndicatorBar,
            DotIndicator, BackgroundCrossFade>();
  types.Add<LocalForceUpdateView>();
}

}  // namespace tessary::menu
