/*
 * Fills the container with the framework's systems and configs, then starts the few that must
 * exist early. Configure only describes what can be made, largely as a class bound to the
 * interface that others ask for. WaitUntilInitialized works on the finished scope and resolves
 * from it, so it has to come after Configure.
 */
#include "framework/quenby/quenby_configurator.h"

#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/scopes/register_asset.h"
#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/bridge/core_meta_bridge_system.h"
#include "framework/quenby/chat/chat_system.h"
#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/economy/economy_configurator.h"
#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/feedback/haptics_system.h"
#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/localisation/localisation_system.h"
#include "framework/quenby/photos/photo_picker_system.h"
#include "framework/quenby/photos/profile_photo_system.h"
#include "framework/quenby/player_centre/kol_center_system.h"
#include "framework/quenby/players/players_config.h"
#include "framework/quenby/popups/popup_scheduler_system.h"
#include "framework/quenby/pvp/pvp_game_system.h"
#include "framework/quenby/pvp/suggested_opponent_system.h"
#include "framework/quenby/random/random_provider.h"
#include "framework/quenby/services/services_registry.h"
#include "framework/quenby/settings/settings_system.h"
#include "framework/quenby/shop/shop_system.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"
#include "platform/engine/assets/asset_catalog.h"
#include "playercentre/kol_center_api.h"

namespace tessary::quenby {
namespace {

void ConfigureNavigation(ContainerBuilder& builder) {
  builder.Register<NavigationSystem>().As<INavigationSystem>();
  // Registered under its own class, the type by which WaitUntilInitialized resolves it.
  builder.Register<NavigationSystemScreenRootAccessor>();
}

}  // namespace

void CoreConfigurator::Configure(ContainerBuilder& builder) {
  // Registers the economy part alone. QuenbyConfigurator does not call this configurator, although
  // it registers the EconomySystem itself.
  EconomyConfigurator().Configure(builder);
}

void QuenbyConfigurator::Configure(ContainerBuilder& builder) {
  ConfigureNavigation(builder);
  playercentre::KolCenterConfigurator().Configure(builder);
  RegisterAsset<FriendConfig>(builder);
  RegisterAsset<CoreMetaContract>(builder);
  RegisterAsset<PlayersConfig>(builder);
  RegisterAsset<ChatConfig>(builder);
  RegisterAsset<PopupSchedulerGlobalConfig>(builder);

  builder.Register<EconomySystem>().As<IEconomySystem>();
  builder.Register<PlayersSystem>().As<IPlayersSystem>();
  builder.Register<PlayerAugmentor>().As<IPlayerAugmentor>();
  // The framework's own, with its debug page; a bare one serves texts anywhere.
  builder
      .RegisterFactory<LocalisationSystem>([](Container& container) {
        // The debug system is optional here, hence TryResolve. Its registration further down is no
        // problem, because this function needs a built container and so runs after all the
        // registrations.
        return container.Create<LocalisationSystem>(container.TryResolve<IDebugSystem>());
      })
      .As<ILocalisationSystem>();
  builder.Register<TrackingVantorIntegration>().As<ITrackingVantorIntegration>();
  builder.Register<TrackingSystem>().As<ITrackingSystem>();
  builder.Register<AssetSystem>().As<IAssetSystem>();
  builder.Register<ShopVantorIntegration>().As<IShopVantorIntegration>();
  builder.Register<RandomProvider>().As<IRandomProvider>();
  builder.Register<ShopSystem>().As<IShopSystem>();
  builder.Register<PhotoPickerSystem>().As<IPhotoPickerSystem>();
  builder.Register<TimeProvider>().As<ITimeProvider>();
  builder.Register<TimeSystem>().As<ITimeSystem>();
  builder.Register<FriendSystem>().As<IFriendSystem>();
  builder.Register<UserStateSystem>().As<IUserStateSystem>();
  builder.Register<UserStatePersistence>().As<IUserStatePersistence>();
  // Has no interface, so whoever needs it must resolve the class itself; the same goes for
  // CoreMetaBridgeSystem below.
  builder.Register<UserStateServerSynchronizer>();
  builder.Register<PvpGameSystem>().As<IPvpGameSystem>();
  builder.Register<KolCenterSystem>().As<IKolCenterSystem>();
  // Its constructor takes the players system and the time system registered above, and a
  // vantor::IUserMethods that the container must supply as well.
  builder.Register<SuggestedOpponentSystem>().As<ISuggestedOpponentSystem>();
  builder.Register<ChatSystem>().As<IChatSystem>();
  builder.Register<CoreMetaBridgeSystem>();
  builder.Register<ProfilePhotoSystem>().As<IProfilePhotoSystem>();
  builder.Register<SettingsSystem>().As<ISettingsSystem>();
  builder.Register<ExtendedPermissionsConfig>().As<IExtendedPermissionsConfig>();
  builder.Register<DebugSystem>().As<IDebugSystem>();
  builder.Register<PopupSchedulerSystem>().As<IPopupSchedulerSystem>();
  builder.Register<HapticsSystem>().As<device::IHapticsSystem>();
}

void QuenbyConfigurator::WaitUntilInitialized(Container& scope) {
  // Comes before the resolves, so that the scope is already in the registry when they construct
  // their objects.
  ServicesRegistry::RegisterScope(scope);
  // Tells the user state system that its handlers are complete, so a feature has to register its
  // state handlers before this method runs.
  scope.Resolve<IUserStateSystem>().OnAllStateHandlersRegistered();
  // The result is dropped on purpose: the call is there to have the accessor made at this point.
  scope.Resolve<NavigationSystemScreenRootAccessor>();
  // Made now so that the photo property is there before the first player is asked for.
  if (const PlayersConfig* players = scope.TryResolve<PlayersConfig>();
      players && players->UseProfilePhotos())
    scope.Resolve<IProfilePhotoSystem>();
}

}  // namespace tessary::quenby
