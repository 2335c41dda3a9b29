/*
 * Sets up the social feature in two separate steps: Configure puts its systems and one remote
 * setting in the container, and RegisterSocialTypes adds services, models, actions and widgets to
 * a type registry. Neither function calls the other, so a caller that needs both halves has to
 * call both. Each passes the arcade part on to a function of its own, so new arcade entries belong
 * there.
 */
#include "features/social/social_configurator.h"

#include "features/social/arcade/arcade_configurator.h"
#include "features/social/friends/find_user_service.h"
#include "features/social/friends/friend_list_widgets.h"
#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friend_system.h"
#include "features/social/friends/tessary_friends_service.h"
#include "features/social/invites/rewarded_invites_service.h"
#include "features/social/invites/rewarded_invites_system.h"
#include "features/social/links/add_friend_deep_link_handler.h"
#include "features/social/links/deep_link_service.h"
#include "features/social/links/deep_link_system.h"
#include "features/social/profile/local_player_service.h"
#include "features/social/profile/local_player_system.h"
#include "features/social/profile/profile_widgets.h"
#include "features/social/share/share_game_service.h"
#include "features/social/share/share_game_system.h"
#include "features/social/share/share_invite_link_action.h"
#include "features/social/share/share_the_game_config.h"
#include "features/social/share/share_the_game_link_builder.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::social {

void SocialConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<LocalPlayerSystem>();
  builder.Register<TessaryFriendSystem>();
  ArcadeConfigurator().Configure(builder);
  // The constructor of this setting takes a vantor::ICommonMethods, so the container must be able
  // to supply one when the setting is built.
  builder.Register<ShareTheGameConfigApplicationSetting>();
  builder.Register<ShareGameSystem>();
  builder.Register<DeepLinkSystem>();
  builder.Register<RewardedInvitesSystem>();
}

void RegisterSocialTypes(TypeRegistry& types) {
  RegisterArcadeTypes(types);
  // ShareTheGameLinkBuilder needs no constructor arguments: its template comes in through Describe
  // and its user methods through Inject. That lets it be added as a plain type here, unlike the
  // setting in Configure.
  types.Add<ShareGameService, ShareTheGameLinkBuilder, ShareInviteLinkAction>();
  types.Add<DeepLinkService, AddFriendDeepLinkHandler, DeeplinkModel>();
  types.Add<RewardedInvitesService, RewardedInvitesModel, RewardedInvitesTierModel,
            TryGiveInvitesRewardsAction, InvitesRewardGivenAction, GiveInvitesRewardAction>();
  types.Add<FriendsService, FindUserService, TessaryFriendsService>();
  types.Add<FriendListModel, FindUserModel, SearchResultUserModel, TessaryFriendsModel>();
  types.Add<FindFriendAction, RejectFriendRequestAction, UpdateSearchResultFriendStatusAction>();
  types.Add<LocalPlayerService, AvatarBatchService, EditProfileService, LocalPlayerModel,
            AvatarModel, AvatarBatchModel, EditProfileModel>();
  types.Add<SelectAvatarAction, ResetAvatarChoiceAction, OpenKeyboardAction, SaveProfileAction,
            SendUsernameAction>();
  types.Add<AvatarChoice, RepositionAfterText>();
  // Types in these plain Add lists are given without a name. A type whose name is already taken
  // elsewhere needs AddAs with a literal name, as at the end of this function, and that literal
  // stays the same when the C++ class is renamed.
  types.Add<TessaryFriendStatisticsWidget, TessaryFriendList, CanvasClick,
            CloseTessarySpeechBubbleAction, CopyUsernameToClipboardAction,
            ShowSpeechBubbleInFriendListAction>();
  types.Add<TessaryFriendModel, TessaryToplistFriendModel, FriendModel>();
  // The framework has its own actions of these names.
  types.AddAs<AcceptFriendRequestAction>("TessaryAcceptFriendRequestAction")
      .AddAs<SendFriendRequestAction>("TessarySendFriendRequestAction")
      .AddAs<TerminateFriendshipAction>("TessaryTerminateFriendshipAction");
}

}  // namespace tessary::social
