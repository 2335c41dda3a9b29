/*
 * Hands the menu's components and configuration assets to the type registry, grouped by feature.
 * It is a plain list with no state or branches of its own. Each type has to be declared by one of
 * the headers included here, so a new entry usually comes with a new include.
 */
#include "menu/menu_types.h"

#include "menu/async_meta/async_hud.h"
#include "menu/async_meta/async_meta_games_view.h"
#include "menu/async_meta/async_meta_view.h"
#include "menu/force_update/local_force_update.h"
#include "menu/gifts/gift_popup.h"
#include "menu/happenings/happenings_list.h"
#include "menu/hud/background_cross_fade.h"
#include "menu/hud/hud_animator.h"
#include "menu/hud/hud_components.h"
#include "menu/hud/page_system.h"
#include "menu/hud/product_view.h"
#include "menu/hud/swipe.h"
#include "menu/league/vip_background.h"
#include "menu/league/vip_league_button.h"
#include "menu/league/vip_league_view.h"
#include "menu/like_us/like_us_controller.h"
#include "menu/map/map_view.h"
#include "menu/map/road_creator.h"
#include "menu/onboarding/meta_onboarding.h"
#include "menu/player_level/level_bar_view.h"
#include "menu/player_level/leveled_up_view_controller.h"
#include "menu/player_level/player_level_progression_ladder_view.h"
#include "menu/renovation/location/location_controller.h"
#include "menu/renovation/location/location_displayer.h"
#include "menu/renovation/location/progression_location_display.h"
#include "menu/renovation/popups/area_popups.h"
#include "menu/renovation/popups/task_popup.h"
#include "menu/renovation/tab/renovation_meta_view.h"
#include "menu/scope/async_meta_scope.h"
#include "menu/scope/main_menu_scope.h"
#include "menu/simple_meta/simple_meta_level_indicator.h"
#include "menu/tabs/friends_view.h"
#include "menu/tabs/menu_controller.h"
#include "menu/tabs/shop_tab.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::menu {

// Objects that get their collaborators through a constructor, such as MetaOnboardingController and
// LevelBarController, are not listed; the views they drive are.
void RegisterMenuTypes(TypeRegistry& types) {
  // TabView does not stand in for the classes derived from it: MapView, which extends it, has its
  // own entry in the map group.
  types.Add<MainMenuScope, MainMenuConfig, MenuView, MenuButton, ButtonExpander, ImageAlphaFader,
            ContentView, TabView, TabController, ShopTabView, FriendsView>();
  // MapView holds handles to SwipeX, SwipeY, PageSystem and BackgroundCrossFade, so the map tab
  // depends on this group as well as on its own.
  types.Add<HudAnimation, HudAnimationCustom, HudAnimator, DifficultBotVisualContainer,
            SafeAreaContainer, RemoveComponentsOnStart, LookHereAnimation, SwipeX, SwipeY,
            PageSystem, DotIndicatorBar, DotIndicator, BackgroundCrossFade>();
  types.Add<LocalForceUpdateView, ProductView, MetaOnboardingView>();
  types.Add<HappeningsListView, HappeningsToastListView, HappeningsToastView>();
  types.Add<GiftPopupView, WelcomeBackGridManager, LikeUsOnSocialView, LikeUsOnSocialPopupView>();
  types.Add<SimpleMetaModel, SimpleMetaLevelIndicator, SimpleMetaSetActive, SimpleMetaSetEnable,
            SimpleMetaSetLayoutGroup, SimpleMetaSetSize>();
  types.Add<VipLeagueDataConfig, VipLeagueView, VipLeagueCellView, VipLeagueButton,
            VipBackgroundView>();
  // LocationDisplayer is shared too: the map tab holds a handle to it for showing a location over
  // the pages.
  types.Add<LocationDisplayer, LocationView, TaskVisual, TaskAnimator, TaskParticleEffect,
            LocationDisplayView, ProgressionViewImageCapturer>();
  types.Add<RenovationMetaView, RenovationHud, ProgressionPlayButton, TaskButton>();
  types.Add<TaskPopupView, ListTask, ListTaskButton, AreaProgress, NewAreaUnlockedPopupView>();
  // PathCreator and RoadCreator name each other in their described fields, so the two entries
  // belong together.
  types.Add<MapView, DestinationCreator, DestinationView, LocationIcon, LockedDestination,
            PathCreator, RoadCreator>();
  types.Add<LevelBarView, AnimateNumberUp, MultipleRewardsView, LeveledUpView,
            PlayerLevelProgressionLadderView, PlayerLevelProgressionLadderCellView>();
  types.Add<AsyncMetaScope, AsyncMetaView, AsyncHud, AsyncPlayButton, AsyncMetaGamesView,
            AsyncMetaGamesHeaderView, AsyncMetaGamesCellContainer, AsyncMetaGamesCellView>();
}

}  // namespace tessary::menu
