// Identification, login, profile, presence, account tokens, reports and blocking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/statistics_records.h"
#include "backend/connector/records/user.h"
#include "backend/connector/records/user_state_records.h"

namespace tessary::orbell {

// Holds the bodies exchanged with the server's user endpoints. A request derives from Request<T>,
// where T is the type its answer is read into, and names its endpoint in a static kApi; answers of
// their own shape derive from Response, and the plain structs nest inside these. Callers fill the
// public members directly and nothing here checks them. Numbers, flags and the enum have
// initializers, so a member left alone holds a fixed value, not an indeterminate one. Requests
// that set RequiresLogin to false can be sent before a user is logged in.
struct SessionUserAndWallet {
  std::vector<CommerceWallet> Wallets;
  SessionUser User;
  void Describe(Fields& f);
};

// Answer to RequestIdentify. It is a list, so code that reads it must be ready for no user or for
// several, each with wallets of their own.
struct IdentifyResponse : Response {
  std::vector<SessionUserAndWallet> Users;
  void Describe(Fields& f);
};

struct UserList : Response {
  std::vector<User> Users;
  void Describe(Fields& f);
};

struct UserWithStats {
  // The type is qualified because the member has the same name: a plain User here would change its
  // meaning within the struct, which the language forbids.
  orbell::User User;
  std::vector<GetStatisticsEntry> StatisticEntries;
  void Describe(Fields& f);
};

struct FindOnlineUsersResponse : Response {
  std::vector<UserWithStats> Users;
  void Describe(Fields& f);
};

// Answer to RequestGenerateAccountToken. Expiration stays 0 if the answer does not fill it.
struct AccountTokenResponse : Response {
  std::string Token;
  std::int64_t Expiration = 0;
  void Describe(Fields& f);
};

struct UserImageUpload : Response {
  std::string UploadId;
  std::string Url;
  // Pairs in a list rather than a map, so their order is kept and a key may occur twice.
  std::vector<KeyValue> PostParameters;
  void Describe(Fields& f);
};

struct UserDescription {
  std::string Username;
  std::string UserNameForTag;
  std::string UserNameDigitTag;
  void Describe(Fields& f);
};

// One aggregation applies to all the names in the entry. To ask for both "weekly" and "all_time"
// values, put two entries into RequestFindOnlineUsers::StatisticsRequests.
struct FindOnlineUsersStatisticsRequest {
  std::vector<std::string> StatisticNames;
  std::string Aggregation;  // "daily", "weekly", "monthly", "yearly" or "all_time"
  void Describe(Fields& f);
};

enum class ReportContextType { BadUsername, ChatAbuse, BadProfileImage, Other };

struct ReportContext {
  // A default-constructed context already counts as a bad username report, so build one through
  // the functions below to get the intended type.
  ReportContextType Type = ReportContextType::BadUsername;
  std::string Message;
  std::int64_t ChatThreadId = 0;

  static ReportContext CreateChatReport(std::int64_t chatThreadId) {
    // Message is skipped and stays empty. Designators must follow the order of declaration, so
    // moving Type behind ChatThreadId breaks this line.
    return {.Type = ReportContextType::ChatAbuse, .ChatThreadId = chatThreadId};
  }
  static ReportContext CreateBadProfileImageReport() {
    return {ReportContextType::BadProfileImage};
  }
  static ReportContext CreateBadUsernameReport() { return {ReportContextType::BadUsername}; }
  static ReportContext CreateGenericReport(std::string message) {
    // The values are matched by position, first Type and then Message. Keep these two members
    // first and in this order. ChatThreadId stays 0.
    return {ReportContextType::Other, std::move(message)};
  }
  void Describe(Fields& f);
};

struct RequestAutoRegister : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/autoRegister", .RequiresLogin = false};
  SessionUser User;
  bool ApplicationSpecific = false;
  bool UserTransfer = false;
  bool AcceptedTerms = false;
  void Describe(Fields& f);
};

// Here and below, a request's own DeviceId or AdvertisingId is sent in place of the executor's.
struct RequestIdentify : Request<IdentifyResponse> {
  static constexpr APIAttribute kApi{.Uri = "user/identify", .RequiresLogin = false};
  std::string DeviceId;
  std::string AdvertisingId;
  std::string FacebookId;
  std::string FacebookBusinessToken;
  std::vector<int> WalletCurrencies;
  // Both switches start as false, so a caller who wants states or wallets has to ask for them.
  bool IncludeUserStates = false;
  bool IncludeWallets = false;
  void Describe(Fields& f);
};

struct RequestDeviceLogin : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/device", .RequiresLogin = false};
  SessionUser User;
  std::string AdvertisingId;
  void Describe(Fields& f);
};

// Unlike the other logins it carries no SessionUser: the transaction id and the receipt are all
// that it adds to the base request.
struct RequestSubscriptionLogin : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/subscriptionLogin", .RequiresLogin = false};
  std::string SubscriptionTransactionId;
  std::string SubscriptionReceipt;
  void Describe(Fields& f);
};

struct RequestLogin : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/login", .RequiresLogin = false};
  SessionUser User;
  std::string AdvertisingId;
  bool UpdateDevice = false;
  void Describe(Fields& f);
};

struct RequestFacebookLogin : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/loginFacebookUser", .RequiresLogin = false};
  SessionUser User;
  std::string AdvertisingId;
  void Describe(Fields& f);
};

struct RequestRegister : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/register", .RequiresLogin = false};
  SessionUser User;
  std::string AdvertisingId;
  bool AcceptedTerms = false;
  void Describe(Fields& f);
};

struct RequestResetPassword : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/resetPassword", .RequiresLogin = false};
  SessionUser User;
  void Describe(Fields& f);
};

// Its answer is a bare Response, so unlike RequestResetPassword it gives the caller no SessionUser
// to go on with.
struct RequestUserRecoveryWithEmailAndAccountToken : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "user/userRecoveryWithEmailAndAccountToken",
                                     .RequiresLogin = false};
  SessionUser User;
  void Describe(Fields& f);
};

// Sends a whole SessionUser. To change single members use RequestUpdateUserDict, which goes to the
// same endpoint.
struct RequestUpdateUser : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/updateUser", .Persisted = true};
  SessionUser User;
  void Describe(Fields& f);
};

struct RequestUpdateUserDict : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/updateUser", .Persisted = true};
  // A free JSON object can leave a member out altogether, which the fixed field table of a
  // SessionUser is not built for. Its keys are therefore wire names, not the names of C++ members.
  JsonObject User;  // only the members to change, and "userId"
  void Describe(Fields& f);
};

struct RequestUpdateUsername : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/updateUsername", .Persisted = true};
  SessionUser User;
  void Describe(Fields& f);
};

struct RequestRegisterPushId : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/registerPushId"};
  SessionUser User;
  void Describe(Fields& f);
};

struct RequestUnregisterPushId : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/unregisterPushId"};
  SessionUser User;
  void Describe(Fields& f);
};

struct RequestReadUsers : Request<UserList> {
  static constexpr APIAttribute kApi{.Uri = "user/readUsers"};
  std::vector<std::string> UserIds;
  void Describe(Fields& f);
};

// The ids go out as a list just as in RequestReadUsers, but the answer is read as one User.
struct RequestReadUser : Request<User> {
  static constexpr APIAttribute kApi{.Uri = "user/readOtherUser"};
  std::vector<std::string> UserIds;
  void Describe(Fields& f);
};

struct RequestFacebookUsersById : Request<UserList> {
  static constexpr APIAttribute kApi{.Uri = "user/readUsersByFacebookIds"};
  std::vector<std::string> FacebookIds;
  void Describe(Fields& f);
};

// Same member and same answer type as RequestFacebookUsersById; only the endpoint differs, so a
// change to one usually belongs in both.
struct RequestFacebookUsersByIdWithoutStats : Request<UserList> {
  static constexpr APIAttribute kApi{.Uri = "user/readUsersByFacebookIdsWithoutStats"};
  std::vector<std::string> FacebookIds;
  void Describe(Fields& f);
};

struct RequestUserImageUpload : Request<UserImageUpload> {
  static constexpr APIAttribute kApi{.Uri = "user/imageUpload"};
};

// Adds no members to the base request, so the UploadId of the earlier answer is not passed on
// here.
struct RequestUserImageUploadComplete : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "user/imageUploadComplete"};
};

// The presence itself travels in the envelope's activity status.
struct RequestUpdateOnlinePresence : Request<UserStateResponse> {
  static constexpr APIAttribute kApi{.Uri = "user/updateOnlinePresence"};
};

struct RequestFindOnlineUsers : Request<FindOnlineUsersResponse> {
  static constexpr APIAttribute kApi{.Uri = "user/findOnlineUsers"};
  std::string OnlineNamespace;
  // Starts at 0, so set it to the number of users wanted.
  int DesiredNumberOfUsers = 0;
  std::int64_t ReferenceValue = 0;
  std::vector<FindOnlineUsersStatisticsRequest> StatisticsRequests;
  void Describe(Fields& f);
};

struct RequestGenerateAccountToken : Request<AccountTokenResponse> {
  static constexpr APIAttribute kApi{.Uri = "user/generateAccountToken"};
};

// Needs no login: the token is the only thing that this request adds to say which user is meant.
struct RequestReadUserWithAccountToken : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/readUserWithAccountToken",
                                     .RequiresLogin = false};
  std::string Token;
  void Describe(Fields& f);
};

struct ReportUserRequest : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "user/report", .Persisted = true};
  std::string Description;
  std::int64_t ReportedUserId = 0;
  // Qualified for the same reason as the User members: the member hides the type's name. As a
  // list, one report can hold several contexts, for example one for the username and one for a
  // chat thread.
  std::vector<orbell::ReportContext> ReportContext;
  void Describe(Fields& f);
};

struct RequestBlockUser : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/blockUser"};
  // The user to be blocked, as a plain User; the answer is a SessionUser.
  orbell::User User;
  void Describe(Fields& f);
};

struct RequestUnblockUser : Request<SessionUser> {
  static constexpr APIAttribute kApi{.Uri = "user/unblockUser"};
  orbell::User User;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
