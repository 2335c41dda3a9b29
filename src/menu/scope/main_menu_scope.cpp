/*
 * Puts together the container of the renovation menu. The base class's shared groups are mixed
 * with this scene's own popups, renovation progress and league, and ContentConfigurator adds the
 * controllers and views of the tabs. Registering a service does not queue it: InitializationQueue
 * separately lists the ones that the scope starts, and leaves out VipLeagueController, for
 * example.
 */
#include "menu/scope/main_menu_scope.h"

#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/badges/badge_display.h"
#include "foundation/scopes/register_asset.h"
#include "menu/debug/progression_debugger_initialization_adapter.h"
#include "menu/gifts/welcome_back_controller.h"
#include "menu/league/vip_background.h"
#include "menu/league/vip_league_controller.h"
#include "menu/like_us/like_us_controller.h"
#include "menu/map/map_controller.h"
#include "menu/onboarding/meta_onboarding.h"
#include "menu/renovation/popups/area_popups.h"
#include "menu/renovation/progress/tasks_model.h"
#include "menu/renovation/tab/renovation_meta_controller.h"
#include "menu/simple_meta/simple_meta_controller.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/shop_tab.h"
#include "menu/tabs/tab_view.h"

namespace tessary::menu {

void ContentConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<RenovationMetaController>();
  RegisterSceneView<RenovationMetaView>(_scene, builder);
  builder.Register<MapModel>();
  builder.Register<MapController>();
  RegisterSceneView<MapView>(_scene, builder);
  // Handed in rather than looked up with RegisterSceneView: its type is plain TabView, and a
  // search for that class could just as well find RenovationMetaView, which derives from it.
  builder.RegisterInstance(_settingsView);
  builder.Register<ShopTabController>(Lifetime::Scoped);
  RegisterSceneView<ShopTabView>(_scene, builder);
}

void MainMenuScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  RegisterAsset<MainMenuConfig>(builder, "MainMenuConfig");
  RegisterPopupControllers(builder);
  builder.Register<TaskPopupController>();
  builder.Register<NewAreaUnlockedPopupController>();
  builder.Register<NoMoreLocationsPopupController>();
  builder.Register<PlayButtonModel>();
  RegisterBadges(builder);
  builder.Register<DestinationsController>();
  builder.Register<LocationsController>();
  builder.Register<TasksModel>();
  builder.Register<TasksController>();
  RegisterMenu(builder);
  builder.Register<MetaOnboardingController>();
  RegisterAsset<VipLeagueDataConfig>(builder);
  builder.Register<TransactionController>();
  builder.Register<VipLeagueController>();
  builder.Register<VipLeagueModel>();
  builder.Register<VipBackgroundController>();
  RegisterUpdateAndWelcomeBack(builder);
  // Throws if no such view lies on or below the scope's object, and the registrations after it are
  // then not reached.
  RegisterSceneView<VipBackgroundView>(builder);
  RegisterSharedViews(builder);
  ContentConfigurator(*this, SettingsView()).Configure(builder);
  RegisterAsset<SimpleMetaModel>(builder);
  // Its constructor fills the SimpleMetaModel registered just above, so it is the controller's
  // place in the queue that gets the scene's components their settings. Registered but not queued,
  // it would leave them waiting unless something else asked for it.
  builder.Register<SimpleMetaController>();
}

// A new Resolve entry has to be registered as well, in this file or in a helper of the base class.
// Only the debugger adapter goes in through Init, without a registration here.
std::vector<InitType> MainMenuScope::InitializationQueue() const {
  return {
      InitType::Resolve<MenuController>(),
      InitType::Resolve<ContentController>(),
      InitType::Resolve<MetaOnboardingController>(),
      InitType::Init<ProgressionDebuggerInitializationAdapter>(),
      InitType::Resolve<VipBackgroundController>(),
      InitType::Resolve<RenovationMetaController>(),
      InitType::Resolve<MapController>(),
      InitType::Resolve<ShopTabController>(),
      InitType::Resolve<TasksController>(),
      InitType::Resolve<BadgeDisplayConfig>(),
      InitType::Resolve<BadgeDisplayController>(),
      InitType::Resolve<SimpleMetaController>(),
  };
}

}  // namespace tessary::menu
