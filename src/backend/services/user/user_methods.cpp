#include "backend/services/user/user_methods.h"

#include "foundation/encryption/encryption.h"

namespace tessary::vantor {

using namespace orbell;

std::string IUserMethods::GetEncodedPassword(std::string_view password) {
  return Encryption::Encode(password);
}

const StatisticEntry* UserWithStatEntries::EntryForName(const StatisticName& name) const {
  const auto found =
      std::ranges::find(StatisticEntries, std::optional(name), &StatisticEntry::Name);
  return found == StatisticEntries.end() ? nullptr : &*found;
}

UserMethods::UserMethods(const VantorMethodsParams& params, UserMethodsSettings settings)
    : VantorMethods(params),
      _settings(std::move(settings)),
      _corePlayerData(params.GetEnvironment()),
      _inventoryData(params.GetEnvironment()),
      _facebookData(params.GetEnvironment()),
      _abTestData(params.GetEnvironment()),
      _segmentationData(params.GetEnvironment()) {}

void UserMethods::UpdateLocalPlayerData(const SessionUser& user) {
  _corePlayerData.Set(user);
  _inventoryData.Set(user.Inventory);
  _abTestData.Set(user.ABTests);
  _segmentationData.Set({user.OrbellTags});
  _facebookData.Set(user);
}

Task<CorePlayerData> UserMethods::RequestUpdateUser(JsonObject changes) {
  changes["userId"] = GetUserId();
  UpdateLocalPlayerData(co_await Send(RequestUpdateUserDict{.User = std::move(changes)}));
  co_return _corePlayerData.GetOrCreateNew();
}

// Stored first: the request is persisted, and may be answered only in a later run.
Task<CorePlayerData> UserMethods::RequestUpdatePassword(std::string password) {
  const Credentials before = _corePlayerData.GetOrCreateNew();
  const std::string hash = GetEncodedPassword(password);
  _corePlayerData.SetCredentials({.Password = hash});
  try {
    co_return co_await RequestUpdateUser(
        {{"password", hash}, {"avatarId2", _corePlayerData.GetAvatarId()}});
  } catch (const VantorRequestException&) {
    RestoreCredentials(before);
    throw;
  }
}

Task<CorePlayerData> UserMethods::RequestUpdateUsername(std::string newName) {
  SessionUser user = UserOfThisDevice();
  user.UserId = GetUserId();
  user.UserNameForTag = std::move(newName);
  _corePlayerData.SetUsernames(
      co_await Send(orbell::RequestUpdateUsername{.User = std::move(user)}));

  const vantor::CorePlayerData player = _corePlayerData.GetOrCreateNew();
  OnUsernameUpdated.Raise(player);
  co_return player;
}

Task<SessionUser> UserMethods::ResetPassword(SessionUser user) {
  user.DeviceId = _utils.GetDeviceId();
  return Send(RequestResetPassword{.User = std::move(user)});
}

Task<SessionUser> UserMethods::RequestRegisterPushId(std::string messagingToken,
                                                     std::string deviceToken) {
  SessionUser user = UserOfThisDevice();
  user.DeviceToken = deviceToken;
  user.MessagingToken = messagingToken;
  SessionUser answer = co_await Send(orbell::RequestRegisterPushId{.User = std::move(user)});
  _corePlayerData.SetTokens(deviceToken, messagingToken);
  co_return answer;
}

Task<> UserMethods::RequestUnregisterPushId(std::string messagingToken) {
  SessionUser user = UserOfThisDevice();
  user.MessagingToken = std::move(messagingToken);
  co_await Send(orbell::RequestUnregisterPushId{.User = std::move(user)});
  _corePlayerData.ClearMessagingToken();
}

Task<AccountTokenResponse> UserMethods::GenerateAccountToken() {
  return Send(RequestGenerateAccountToken());
}

Task<SessionUser> UserMethods::ReadUserWithAccountToken(std::string token) {
  return Send(RequestReadUserWithAccountToken{.Token = std::move(token)});
}

Task<Response> UserMethods::RecoverUserWithEmailAndAccountToken(std::string email) {
  return Send(RequestUserRecoveryWithEmailAndAccountToken{.User = {.Email = std::move(email)}});
}

Task<UserList> UserMethods::RequestReadUsers(std::vector<std::string> userIds) {
  return Send(orbell::RequestReadUsers{.UserIds = std::move(userIds)});
}

Task<UserList> UserMethods::RequestReadUsersByFacebookIds(std::vector<std::string> facebookIds) {
  return Send(RequestFacebookUsersByIdWithoutStats{.FacebookIds = std::move(facebookIds)});
}

Task<Response> UserMethods::ReportUserRequest(std::string description, std::int64_t reportedUserId,
                                              ReportContext context) {
  return Send(orbell::ReportUserRequest{.Description = std::move(description),
                                        .ReportedUserId = reportedUserId,
                                        .ReportContext = {std::move(context)}});
}

Task<> UserMethods::BlockUserRequest(std::int64_t userId) {
  UpdateLocalPlayerData(co_await Send(RequestBlockUser{.User = {.UserId = userId}}));
}

Task<> UserMethods::UnblockUserRequest(std::int64_t userId) {
  UpdateLocalPlayerData(co_await Send(RequestUnblockUser{.User = {.UserId = userId}}));
}

Task<std::vector<UserWithStatEntries>> UserMethods::RequestFindUsersOnline(
    std::string onlineNamespace, std::int64_t referenceValue,
    std::vector<OnlineUserStatisticsRequest> statistics, int desiredNumberOfUsers) {
  RequestFindOnlineUsers request{.OnlineNamespace = std::move(onlineNamespace),
                                 .DesiredNumberOfUsers = desiredNumberOfUsers,
                                 .ReferenceValue = referenceValue};
  for (const auto& [names, period] : statistics)
    request.StatisticsRequests.push_back({ToTexts(names), WireId(period)});

  std::vector<UserWithStatEntries> users;
  for (const UserWithStats& found : (co_await Send(std::move(request))).Users) {
    auto& entries = users.emplace_back(found.User).StatisticEntries;
    for (const GetStatisticsEntry& wire : found.StatisticEntries) {
      entries.push_back(
          StatisticEntry::Create(static_cast<int>(wire.Value), ToMetadata(wire.Metadata)));
      entries.back().Name = StatisticName::FromName(wire.Name);
    }
  }
  co_return users;
}

Task<RankingResponse> UserMethods::RequestUserRanking(const RankingOwner& owner,
                                                      const RankingTemplateName& templateName,
                                                      std::string rankingNamespace) {
  return Send(RequestGetRanking{.TemplateName = templateName.Identifier,
                                .RankingNamespace = std::move(rankingNamespace),
                                .OwnerId = owner.Id,
                                .OwnerType = owner.Type});
}

void UserMethods::RequestUpdatePlayerApplicationActivity(int activityId, bool send) {
  _queueExecutor.UpdateApplicationActivity({activityId}, send);
}

void UserMethods::RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity,
                                                         std::string bucketNamespace,
                                                         std::int64_t referenceValue, bool send) {
  _queueExecutor.UpdateApplicationActivity(
      {static_cast<int>(activity), {{std::move(bucketNamespace), referenceValue}}}, send);
}

Task<> UserMethods::OnWillLogout() {
  if (!_corePlayerData.HasMessagingToken()) return {};
  return RequestUnregisterPushId(_corePlayerData.GetMessagingToken());
}

void UserMethods::OnLogout(bool clearPersistence) {
  if (clearPersistence) {
    _corePlayerData.ClearMemoryAndFile();
    _inventoryData.ClearMemoryAndFile();
    _facebookData.ClearMemoryAndFile();
    _abTestData.ClearMemoryAndFile();
    _segmentationData.ClearMemoryAndFile();
  }
  OnLoggedOut.RaiseGuarded();
}

SessionUser UserMethods::UserOfThisDevice() const { return {.DeviceId = _utils.GetDeviceId()}; }

void UserMethods::RestoreCredentials(const Credentials& credentials) {
  _corePlayerData.UpdateData([&](Credentials& stored) { stored = credentials; });
}

}  // namespace tessary::vantor
