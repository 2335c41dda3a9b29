#include "menu/scope/menu_scene_scope.h"

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/ui/badges/badge_display.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "foundation/scopes/lifetime_scope.h"
#include "foundation/scopes/register_asset.h"
#include "foundation/screens/loading_screen.h"
#include "menu/force_update/local_force_update.h"
#include "menu/gifts/welcome_back_controller.h"
#include "menu/like_us/like_us_controller.h"
#include "menu/onboarding/meta_onboarding.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/tab_view.h"
#include "platform/core/async/waits.h"
#include "platform/engine/tuning.h"

namespace tessary::menu {
namespace {

// For the first layout and the first pictures, behind the loading screen.
constexpr Seconds kSettleTime = 0.1s;
constexpr int kMenuFrameRate = 60;

}  // namespace

void MenuSceneScope::RegisterPopupControllers(ContainerBuilder& builder) const {
  builder.Register<LikeUsOnSocialController>();
  builder.Register<LikeUsOnSocialPopupController>();
  builder.Register<LikeUsOnSocialRewardPopupController>();
  builder.Register<LikeUsOnFacebookPopupScheduler>();
  builder.Register<RewardPopupController>();
}

void MenuSceneScope::RegisterBadges(ContainerBuilder& builder) const {
  RegisterAsset<BadgeDisplayConfig>(builder);
  builder.Register<BadgeDisplayModel>();
  RegisterSceneView<BadgeDisplayView>(builder);
  builder.Register<BadgeDisplayController>();
}

void MenuSceneScope::RegisterMenu(ContainerBuilder& builder) const {
  builder.Register<MenuModel>();
  builder.Register<MenuController>();
  builder.Register<ContentModel>();
  builder.Register<ContentController>();
}

void MenuSceneScope::RegisterUpdateAndWelcomeBack(ContainerBuilder& builder) const {
  builder.Register<LocalForceUpdateController>();
  builder.Register<WelcomeBackController>();
  builder.Register<AsyncGamesNavigationLayerController>();
  builder.Register<RemoveGameConfirmationViewController>();
}

void MenuSceneScope::RegisterSharedViews(ContainerBuilder& builder) const {
  RegisterSceneView<MenuView>(builder);
  RegisterSceneView<ContentView>(builder);
  RegisterSceneView<MetaOnboardingView>(builder);
  RegisterSceneView<LikeUsOnSocialView>(builder);
}

Task<> MenuSceneScope::AfterInitialization(Container* resolver) {
  // Before the main screen comes on: the level bar plays a level-up left unseen by the last run as
  // it is shown, and needs its services for that.
  EngineTuning::Current().TargetFrameRate = kMenuFrameRate;
  InjectInto(Object(), *resolver);
  resolver->Resolve<CoreMetaController>().MetaDidLoad();
  co_await Delay(kSettleTime);
  // It is up after the splash scene, but not on the way back from a game.
  auto& loadingScreen = resolver->Resolve<ILoadingScreenController>();
  if (loadingScreen.IsRequested()) loadingScreen.HideLoadingScreen();
  _mainScreen->SetActive(true);
}

void MenuSceneScope::Describe(Fields& f) {
  InitializableLifetimeScope::Describe(f);
  f("MainScreen", _mainScreen)("SettingsView", _settingsView);
}

}  // namespace tessary::menu
