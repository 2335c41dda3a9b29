#include "menu/scope/async_meta_scope.h"

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/ui/badges/badge_display.h"
#include "foundation/scopes/lifetime_scope.h"
#include "foundation/scopes/register_asset.h"
#include "foundation/screens/loading_screen.h"
#include "menu/async_meta/async_hud.h"
#include "menu/async_meta/async_meta_controller.h"
#include "menu/async_meta/async_meta_games_view_controller.h"
#include "menu/async_meta/async_meta_onboarding_controller.h"
#include "menu/async_meta/async_meta_view.h"
#include "menu/debug/async_meta_debugger_initialization_adapter.h"
#include "menu/force_update/local_force_update.h"
#include "menu/gifts/welcome_back_controller.h"
#include "menu/like_us/like_us_controller.h"
#include "menu/player_level/level_bar_controller.h"
#include "menu/player_level/leveled_up_view_controller.h"
#include "menu/player_level/player_level_progression_ladder_controller.h"
#include "menu/player_level/player_level_progression_ladder_data.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/shop_tab.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

// For the first layout and the first pictures, behind the loading screen.
constexpr Seconds kSettleTime = 0.1s;
// The tabs of this menu; the other menu's file has the map as well.
constexpr std::string_view kMenuConfig = "AsyncMainMenuConfig";

}  // namespace

void AsyncContentConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<AsyncMetaController>();
  builder.Register<AsyncMetaGamesViewController>();
  RegisterSceneView<AsyncMetaView>(_scene, builder);
  RegisterSceneView<AsyncMetaGamesView>(_scene, builder);
  builder.Register<ShopTabController>();
  RegisterSceneView<ShopTabView>(_scene, builder);
}

void AsyncMetaScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  RegisterAsset<MainMenuConfig>(builder, std::string(kMenuConfig));
  RegisterSceneView<LikeUsOnSocialView>(builder);
  builder.Register<LikeUsOnSocialController>();
  builder.Register<LikeUsOnSocialPopupController>();
  builder.Register<LikeUsOnSocialRewardPopupController>();
  builder.Register<LikeUsOnFacebookPopupScheduler>();
  builder.Register<AsyncPlayButtonModel>();

  RegisterAsset<BadgeDisplayConfig>(builder);
  builder.Register<BadgeDisplayModel>();
  RegisterSceneView<BadgeDisplayView>(builder);
  builder.Register<BadgeDisplayController>();

  builder.Register<MenuModel>();
  builder.Register<MenuController>();
  builder.Register<ContentModel>();
  builder.Register<ContentController>();
  builder.Register<AsyncMetaOnboardingController>();
  builder.Register<LocalForceUpdateController>();
  builder.Register<WelcomeBackController>();
  builder.Register<PlayerLevelProgressionLadderController>();
  builder.Register<PlayerLevelProgressionLadderConfig>();
  builder.Register<AsyncGamesNavigationLayerController>();
  builder.Register<RemoveGameConfirmationViewController>();

  RegisterSceneView<MenuView>(builder);
  RegisterSceneView<ContentView>(builder);
  RegisterSceneView<MetaOnboardingView>(builder);
  AsyncContentConfigurator(*this).Configure(builder);

  RegisterSceneView<LevelBarView>(builder);
  builder.Register<LevelBarController>();
  builder.Register<LeveledUpViewController>();
}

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

Task<> AsyncMetaScope::AfterInitialization(Container* resolver) {
  // Before the main screen comes on: the level bar plays a level-up left unseen by the last run as
  // it is shown, and needs its services for that.
  InjectInto(Object(), *resolver);
  resolver->Resolve<CoreMetaController>().MetaDidLoad();
  co_await Delay(kSettleTime);
  // It is up after the splash scene, but not on the way back from a game.
  auto& loadingScreen = resolver->Resolve<ILoadingScreenController>();
  if (loadingScreen.IsRequested()) loadingScreen.HideLoadingScreen();
  _mainScreen->SetActive(true);
}

void AsyncMetaScope::Describe(Fields& f) {
  InitializableLifetimeScope::Describe(f);
  f("MainScreen", _mainScreen);
}

}  // namespace tessary::menu
