#include "menu/scope/main_menu_scope.h"

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/ui/badges/badge_display.h"
#include "foundation/scopes/register_asset.h"
#include "foundation/screens/loading_screen.h"
#include "menu/debug/progression_debugger_initialization_adapter.h"
#include "menu/force_update/local_force_update.h"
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
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

// For the first layout and the first pictures, behind the loading screen.
constexpr Seconds kSettleTime = 0.1s;

}  // namespace

void MainMenuScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  RegisterAsset<MainMenuConfig>(builder);
  RegisterSceneView<MenuView>(builder);
  RegisterSceneView<ContentView>(builder);
  builder.Register<MenuModel>();
  builder.Register<MenuController>();
  builder.Register<ContentModel>();
  builder.Register<ContentController>();
  RegisterSceneView<ShopTabView>(builder);
  builder.Register<ShopTabController>();

  RegisterAsset<BadgeDisplayConfig>(builder);
  RegisterSceneView<BadgeDisplayView>(builder);
  builder.Register<BadgeDisplayModel>();
  builder.Register<BadgeDisplayController>();

  builder.Register<LocalForceUpdateController>();
  builder.Register<WelcomeBackController>();
  RegisterSceneView<MetaOnboardingView>(builder);
  builder.Register<MetaOnboardingController>();
  RegisterAsset<SimpleMetaModel>(builder);
  builder.Register<SimpleMetaController>();

  RegisterSceneView<LikeUsOnSocialView>(builder);
  builder.Register<LikeUsOnSocialController>();
  builder.Register<LikeUsOnSocialPopupController>();
  builder.Register<LikeUsOnSocialRewardPopupController>();
  builder.Register<LikeUsOnFacebookPopupScheduler>();

  RegisterAsset<VipLeagueDataConfig>(builder);
  RegisterSceneView<VipBackgroundView>(builder);
  builder.Register<VipLeagueModel>();
  builder.Register<VipLeagueController>();
  builder.Register<AsyncGamesNavigationLayerController>();
  builder.Register<RemoveGameConfirmationViewController>();
  builder.Register<VipBackgroundController>();

  builder.Register<DestinationsController>();
  builder.Register<LocationsController>();
  builder.Register<TasksModel>();
  builder.Register<TasksController>();

  builder.Register<TaskPopupController>();
  builder.Register<NewAreaUnlockedPopupController>();
  builder.Register<NoMoreLocationsPopupController>();
  builder.Register<PlayButtonModel>();
  RegisterSceneView<RenovationMetaView>(builder);
  builder.Register<RenovationMetaController>();
  builder.Register<MapModel>();
  RegisterSceneView<MapView>(builder);
  builder.Register<MapController>();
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
      InitType::Resolve<BadgeDisplayController>(),
      InitType::Resolve<SimpleMetaController>(),
  };
}

Task<> MainMenuScope::AfterInitialization(Container* resolver) {
  resolver->Resolve<CoreMetaController>().MetaDidLoad();
  co_await Delay(kSettleTime);
  // It is up after the splash scene, but not on the way back from a game.
  auto& loadingScreen = resolver->Resolve<ILoadingScreenController>();
  if (loadingScreen.IsRequested()) loadingScreen.HideLoadingScreen();
  _mainScreen->SetActive(true);
}

void MainMenuScope::Describe(Fields& f) {
  InitializableLifetimeScope::Describe(f);
  f("MainScreen", _mainScreen);
}

}  // namespace tessary::menu
