/*
 * Wires the services for the menu of games against bots. ConfigureLifetimeScope fills the builder,
 * taking the groups shared by both menus from the base class and the tabs' content from
 * AsyncContentConfigurator. InitializationQueue then names the services that the scope brings up
 * itself, while others, such as TransactionController, are registered without being queued.
 */
#include "menu/scope/async_meta_scope.h"

#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/badges/badge_display.h"
#include "foundation/scopes/register_asset.h"
#include "menu/async_meta/async_hud.h"
#include "menu/async_meta/async_meta_controller.h"
#include "menu/async_meta/async_meta_games_view_controller.h"
#include "menu/async_meta/async_meta_onboarding_controller.h"
#include "menu/async_meta/async_meta_view.h"
#include "menu/debug/async_meta_debugger_initialization_adapter.h"
#include "menu/player_level/level_bar_controller.h"
#include "menu/player_level/leveled_up_view_controller.h"
#include "menu/player_level/player_level_progression_ladder_controller.h"
#include "menu/player_level/player_level_progression_ladder_data.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/shop_tab.h"
#include "menu/tabs/tab_view.h"

namespace tessary::menu {
namespace {

// The tabs of this menu; the other menu's file has the map as well.
constexpr std::string_view kMenuConfig = "AsyncMainMenuConfig";

}  // namespace

void AsyncContentConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<AsyncMetaController>();
  builder.Register<AsyncMetaGamesViewController>();
  RegisterSceneView<AsyncMetaView>(_scene, builder);
  RegisterSceneView<AsyncMetaGamesView>(_scene, builder);
  builder.RegisterInstance(_settingsView);
  builder.Register<ShopTabController>(Lifetime::Scoped);
  RegisterSceneView<ShopTabView>(_scene, builder);
}

void AsyncMetaScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  // The other menu registers the same MainMenuConfig type under its own key, so code that asks for
  // the type gets the tabs of the scene it runs in.
  RegisterAsset<MainMenuConfig>(builder, std::string(kMenuConfig));
  RegisterPopupControllers(builder);
  builder.Register<AsyncPlayButtonModel>();
  RegisterBadges(builder);
  RegisterMenu(builder);
  builder.Register<AsyncMetaOnboardingController>();
  builder.Register<TransactionController>();
  RegisterUpdateAndWelcomeBack(builder);
  builder.Register<PlayerLevelProgressionLadderController>();
  builder.Register<PlayerLevelProgressionLadderConfig>();
  RegisterSharedViews(builder);
  // SettingsView() dereferences its handle here, so the scene must have it assigned before the
  // scope is configured. The configurator is a temporary that holds references, and is done with
  // by the end of the statement.
  AsyncContentConfigurator(*this, SettingsView()).Configure(builder);
  RegisterSceneView<LevelBarView>(builder);
  builder.Register<LevelBarController>();
  builder.Register<LeveledUpViewController>();
}

// A Resolve entry needs a registration, either above or in the base's helpers: ContentController
// comes from RegisterMenu, and the two badge entries come from RegisterBadges. The debugger
// adapter, entered with Init, has no registration in this scope.
std::vector<InitType> AsyncMetaScope::InitializationQueue() const {
  return {
      InitType::Resolve<MenuController>(),
      InitType::Resolve<ContentController>(),
      InitType::Resolve<AsyncMetaOnboardingController>(),
      InitType::Resolve<LevelBarController>(),
      InitType::Resolve<AsyncMetaController>(),
      InitType::Resolve<ShopTabController>(),
      InitType::Resolve<AsyncMetaGamesViewController>(),
      InitType::Resolve<BadgeDisplayConfig>(),
      InitType::Resolve<BadgeDisplayController>(),
      InitType::Resolve<LeveledUpViewController>(),
      InitType::Init<AsyncMetaDebuggerInitializationAdapter>(),
  };
}

}  // namespace tessary::menu
