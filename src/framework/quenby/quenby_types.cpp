/*
 * Enters the framework's classes into the type registry, so that data can refer to them by name.
 * Everything happens in one function, and the registry passed in is the only thing it works on.
 * Add is given just the classes, while AddAs is given a name too, for a class that must go by
 * another name than its own. A new service, action, model or parameter record that files refer to
 * has to be added here.
 */
#include "framework/quenby/quenby_types.h"

#include "framework/quenby/actions/action_executor.h"
#include "framework/quenby/bridge/core_meta_bridge_config.h"
#include "framework/quenby/bridge/core_meta_bridge_service.h"
#include "framework/quenby/chat/chat_service.h"
#include "framework/quenby/economy/economy_service.h"
#include "framework/quenby/economy/wallet_service.h"
#include "framework/quenby/feedback/audio_service.h"
#include "framework/quenby/feedback/background_music.h"
#include "framework/quenby/feedback/haptics_service.h"
#include "framework/quenby/friends/friend_service.h"
#include "framework/quenby/lives/lives_service.h"
#include "framework/quenby/localisation/localisation_service.h"
#include "framework/quenby/models/data_provider.h"
#include "framework/quenby/navigation/navigation_actions.h"
#include "framework/quenby/navigation/navigation_service.h"
#include "framework/quenby/navigation/transitions/layer_transitions.h"
#include "framework/quenby/navigation/transitions/screen_transitions.h"
#include "framework/quenby/photos/editor_photo_picker.h"
#include "framework/quenby/photos/profile_photo_service.h"
#include "framework/quenby/player_centre/kol_center_service.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/players/players_config.h"
#include "framework/quenby/popups/popup_scheduler_system.h"
#include "framework/quenby/pvp/pvp_game_service.h"
#include "framework/quenby/settings/settings_service.h"
#include "framework/quenby/shop/shop_service.h"
#include "framework/quenby/time/time_service.h"
#include "framework/quenby/utilities/scene_object_reference.h"

namespace tessary::quenby {

void RegisterQuenbyTypes(TypeRegistry& types) {
  // ModelDescriptor is what ShopService makes a group's offer models from. A ValueComponent can
  // stand in for the number in a volume action.
  types.Add<ValueComponent, DataProvider, ModelDescriptor>();
  types.Add<UIEvent, ActionExecutor, SceneObjectReference>();
  // A service is an asset too, so it is registered like the rest. DefaultService loads it under
  // its class name unless it is given another key.
  types.Add<TimeService, LocalisationService>();

  types.Add<NavigationService, ScreenIdentity, RootScreenIdentity, ScreenRoot, ScreenLayer,
            TrackableLocation, ShowScreenLayer, HideScreenLayer>();
  types.Add<SwitchScreenAction, GoBackToPreviousScreenAction, AddScreenLayerAction,
            AddScreenLayerWithModelAction, RemoveScreenLayerAction>();
  types.Add<AudioService, PlayAudioAction, PauseAndPlayAudioAction,
            StopAndResumePausedAudioAction>();
  types.Add<BackgroundMusicService, BackgroundMusicModel, BackgroundMusicWidget,
            AutoPlayBackgroundMusic>();
  types.Add<HapticsService, TriggerHapticsAction, TriggerHapticRepeatOverTime,
            TriggerHapticsSequence>();
  types.Add<SlideTransition, CoverSlideTransition, FadeTransition, ScaleTransition>();
  types.Add<SlideLayerTransition, FadeLayerTransition, FadeAndScaleLayerTransition,
            ModalToastLayerTransition>();

  // The settings centre has classes of the same names, so both go under names of their own. kName
  // is also the key by which the settings actions load the service, so the two uses must keep
  // sharing that constant.
  types.AddAs<SettingsService>(SettingsService::kName)
      .AddAs<SettingsModel>("FrameworkSettingsModel");
  // SetVolumeAction is left out on purpose: it holds the fields that the music and sound actions
  // share, and leaves Execute to them.
  types.Add<SetMusicVolumeAction, SetSoundVolumeAction, SetVibrationEnabledAction,
            SetLanguageAction>();
  types.Add<CoreMetaContract, CoreMetaBridgeConfig, CoreMetaBridgeService, CoreMetaBridgeModel,
            GoToCoreAction, GoToMetaAction, QuitCoreAction>();
  types.Add<PopupSchedulerGlobalConfig, KolCenterService, OpenKolCenterAction>();
  // The model of a single offer is not among the shop's classes here. ShopService makes it from
  // the group's descriptor, and it must derive from ScheduledOfferModelBase.
  types.Add<ShopService, ShopModel, ShopOfferGroupModel, ShopModelParameters>();
  types.Add<EconomyService, ProductModel, PriceModel, ProductModelParameters,
            PurchaseProductAction>();
  types.Add<WalletService, CurrencyModel, WalletModelParameters>();
  types.Add<LivesService, LifeModel, LifeModelParameters>();
  types.Add<PvpGameService, PvpGameListModel, MatchingResultModel, PvpGameListModelParameters>();
  types.Add<AcceptGameAction, DeclineGameAction, InviteFriendToGameAction,
            RequestRandomOpponentGameAction, ResignGameAction, SubmitGameUpdateAction>();

  types.Add<PlayersConfig, GroupedAvatarProvider, PlayerModel>();
  types.Add<FriendConfig, FriendService, AcceptFriendRequestAction, DeclineFriendRequestAction,
            FollowFriendAction, SendFriendRequestAction, TerminateFriendshipAction,
            UnfollowFriendAction>();
  types
      .Add<ChatConfig, ChatService, OpenChatLayerAction, SendChatMessageAction, ReportChatAction>();
  types.Add<ProfilePhotoService, ResetModelAction, SelectFromPickerAction, EditorPhotoPicker>();
}

}  // namespace tessary::quenby
