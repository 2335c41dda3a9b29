#include "menu/scope/main_menu_scope.h"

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

namespace tessary::menu {

void ContentConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<RenovationMetaController>();
  RegisterSceneView<RenovationMetaView>(_scene, builder);
  builder.Register<MapModel>();
  builder.Register<MapController>();
  RegisterSceneView<MapView>(_scene, builder);
  builder.Register<ShopTabController>();
  RegisterSceneView<ShopTabView>(_scene, builder);
}

void MainMenuScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  RegisterSharedFeatures(builder, "MainMenuConfig");
  builder.Register<TaskPopupController>();
  builder.Register<NewAreaUnlockedPopupController>();
  builder.Register<NoMoreLocationsPopupController>();
  builder.Register<PlayButtonModel>();
  builder.Register<DestinationsController>();
  builder.Register<LocationsController>();
  builder.Register<TasksModel>();
  builder.Register<TasksController>();
  builder.Register<MetaOnboardingController>();

  RegisterAsset<VipLeagueDataConfig>(builder);
  builder.Register<VipLeagueController>();
  builder.Register<VipLeagueModel>();
  builder.Register<VipBackgroundController>();
  RegisterSceneView<VipBackgroundView>(builder);
  ContentConfigurator(*this).Configure(builder);

  RegisterAsset<SimpleMetaModel>(builder);
  builder.Register<SimpleMetaController>();
}

std::vector<InitType> MainMenuScope::InitializationQueue() const {
  return {
      InitType::Resolve<MenuController>(),
      InitType::Resolve<ContentController>(),
      InitType::Resolve<MetaOnboardingController>(),
      InitType::Init<ProgressionDebuggerInitializationAdapter>(),
      InitType::Resolve<VipBackgroundController>(),
      InitType::Resolve<WelcomeBackController>(),
      InitType::Resolve<LikeUsOnSocialController>(),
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
