// Every request record, as a list of types.
#pragma once

#include "backend/connector/records/chat_records.h"
#include "backend/connector/records/clan_records.h"
#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/friends_records.h"
#include "backend/connector/records/happenings_records.h"
#include "backend/connector/records/image_records.h"
#include "backend/connector/records/inventory_records.h"
#include "backend/connector/records/leaderboard_records.h"
#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/records/privacy_records.h"
#include "backend/connector/records/question_records.h"
#include "backend/connector/records/settings_records.h"
#include "backend/connector/records/share_records.h"
#include "backend/connector/records/statistics_records.h"
#include "backend/connector/records/user_records.h"
#include "backend/connector/records/user_state_records.h"

namespace tessary::orbell {

// Gathers the backend's request types in one pack and hands that pack to whatever variadic
// template the caller passes as List. AllRequests<std::tuple>, for example, names
// std::tuple<RequestAutoRegister, RequestIdentify, ...>, with the types in the order written here.
// The alias only names a type and builds no request, so one list can serve several kinds of
// per-type work. Code that expands the pack sees just the types named in it, so a new request has
// to be added here as well as declared in an included header. Requests declared in a nested
// namespace, such as ChatRequests or ClanRequests, must be written with that qualifier.
template <template <class...> class List>
using AllRequests = List<
    RequestAutoRegister, RequestIdentify, RequestDeviceLogin, RequestSubscriptionLogin,
    RequestLogin, RequestFacebookLogin, RequestRegister, RequestResetPassword,
    RequestUserRecoveryWithEmailAndAccountToken, RequestUpdateUser, RequestUpdateUserDict,
    RequestUpdateUsername, RequestRegisterPushId, RequestUnregisterPushId, RequestReadUsers,
    RequestReadUser, RequestFacebookUsersById, RequestFacebookUsersByIdWithoutStats,
    RequestUserImageUpload, RequestUserImageUploadComplete, RequestUpdateOnlinePresence,
    RequestFindOnlineUsers, RequestGenerateAccountToken, RequestReadUserWithAccountToken,
    ReportUserRequest, RequestBlockUser, RequestUnblockUser, RequestSettings,
    RequestRegisterCustomEvent, RequestRegisterBatchedCustomEvent, RequestRegisterEvents,
    RequestPurchase, RequestPurchase2, RequestPurchaseAndConsumeBundleProduct,
    RequestCommerceDetails, RequestCacheableCommerceDetails, RequestCacheableListProducts,
    RequestGetBalance, RequestGetMultipleBalances, RequestExchangeRate, RequestConsumeProduct,
    RequestConsumeProductBatch, RequestConsumeBundleProduct, SyncWalletsRequest,
    RequestPurchaseHistory, RequestStartFullPayout,
    LeaderboardRequests::RequestGetLeaderboardPosition, RequestGetRanking, RequestGetStatistics,
    RequestUpdateStatistics, RequestGetLeaderboardForStatistic, RequestStartMatchmaking,
    RequestPeekMatchmaking, RequestMultiplayerRefresh, RequestMultiplayerInvokeEngineCommands,
    RequestMultiplayerCreateRoom, RequestMultiplayerInviteToRoom,
    RequestMultiplayerDeclineRoomInvite, RequestMultiplayerJoinRoom, RequestMultiplayerLeaveRoom,
    ChatRequests::RequestAllMyChatThreads, ChatRequests::RequestGetChatThread,
    ChatRequests::RequestStartNewChatThread, ChatRequests::RequestSendMessageToThread,
    ChatRequests::RequestMarkThreadAsRead, RequestInviteToFriendship, RequestAcceptFriendshipInvite,
    RequestDeclineFriendshipInvite, RequestTerminateFriendship, RequestListFriends,
    RequestCheckOnlineStatusForUsers, RequestFindFriend, RequestAddFriend, RequestRemoveFriend,
    ImageUploadRequests::BeginUpload, ImageUploadRequests::CompleteUpload,
    ImageUploadRequests::ListUploadedImages, RequestDataDumpRequest, RequestDataRemovalRequest,
    CancelDataRemovalRequest, GetPrivacyRequestStatusRequest, AcceptTermsRequest,
    CreateShareLinkRequest, CreateShareLinkReferenceRequest, CreateInstallationAttributionRequest,
    InstallCountRequest, ClanRequests::RequestAllAvailableClanActions,
    ClanRequests::RequestAllAvailableClanTemplates, ClanRequests::RequestCreateClan,
    ClanRequests::RequestExecuteActions, ClanRequests::RefreshClan, ClanRequests::ClanSearchRequest,
    ClanRequests::ClanDeleteRequest, QuestionRequests::QuestionsWithDifficultyRequest,
    QuestionRequests::QuestionsWithDifficultyBatchedRequest,
    QuestionRequests::QuestionsStatisticsRequest, RequestReadUserStateBatched,
    RequestWriteUserStateBatched, RequestReadUserState2, RequestWriteUserState2,
    HappeningsRequests::ListHappeningsRequest, InventoryRequests::RequestGetInventory,
    InventoryRequests::RequestAddItem, InventoryRequests::RequestAddItems,
    InventoryRequests::RequestUseItem, InventoryRequests::RequestDropItem,
    InventoryRequests::RequestUpdateItemAttributes, InventoryRequests::RequestListTemplates>;

}  // namespace tessary::orbell
