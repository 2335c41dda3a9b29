#include "backend/services/user/core_player_data.h"

#include "platform/core/text/unicode.h"

namespace tessary::vantor {

std::string CorePlayerData::GetUserNameStripped() const {
  return orbell::User{.Username = Username}.UsernameStripped();
}

void CorePlayerData::Set(const orbell::User& user) {
  UserId = user.UserId;
  SetUsernames(user);
  PublicClientReadState = user.PublicClientReadState;
  PublicClientReadWriteState = user.PublicClientReadWriteState;
  ApplicationAvatarUrl = user.ApplicationAvatarUrl;
  AvatarId = user.AvatarId;
  AvatarId2 = user.AvatarId2;
  if (!user.Applications.empty()) ApplicationIds = user.Applications;
}

void CorePlayerData::Set(const orbell::SessionUser& user) {
  Set(static_cast<const orbell::User&>(user));
  Session = user.Session;
  Email = user.Email;
  DeviceId = user.DeviceId;
  Locale = user.Locale;
  Sex = user.Sex;
  AdNetworkKey = user.AdNetworkKey;
  Payer = user.Payer;
  BlockedUsers = user.BlockedUsers;
  if (!user.Password.empty()) Password = user.Password;
}

void CorePlayerData::SetUsernames(const orbell::User& user) {
  Username = user.Username;
  UsernameForTag = user.UserNameForTag;
  UsernameDigitTag = user.UserNameDigitTag.value_or("");
}

void CorePlayerData::SetCredentials(const Credentials& credentials) {
  if (credentials.UserId != 0) UserId = credentials.UserId;
  if (!credentials.Username.empty()) Username = credentials.Username;
  if (!credentials.Email.empty()) Email = credentials.Email;
  if (!credentials.Password.empty()) Password = credentials.Password;
}

void CorePlayerData::Describe(Fields& f) {
  f("_userId", UserId)("_username", Username)("_usernameForTag", UsernameForTag);
  f("_usernameDigitTag", UsernameDigitTag)("_avatarId", AvatarId)("_avatarId2", AvatarId2);
  f("_applicationAvatarUrl", ApplicationAvatarUrl)("_email", Email)("_password", Password);
  f("_session", Session)("_deviceId", DeviceId)("_sex", Sex)("_locale", Locale);
  f("_deviceToken", DeviceToken)("_messagingToken", MessagingToken)("_adNetworkKey", AdNetworkKey);
  f("_applicationIds", ApplicationIds)("_blockedUsers", BlockedUsers)("_payer", Payer);
  f("_publicClientReadState", PublicClientReadState);
  f("_publicClientReadWriteState", PublicClientReadWriteState);
}

bool CorePlayerPersistedData::HasUsername() const {
  const CorePlayerData& player = GetOrCreateNew();
  const bool chosen = !player.Username.empty() && !StartsWithIgnoreCase(player.Username, "auto");
  return chosen || !player.UsernameForTag.empty();
}

bool CorePlayerPersistedData::SetLocale(const std::string& locale) {
  if (!IsSet()) return false;
  UpdateData([&](CorePlayerData& player) { player.Locale = locale; });
  return true;
}

void CorePlayerPersistedData::SetAvatarId(int avatarId) {
  UpdateData([&](CorePlayerData& player) { player.AvatarId2 = avatarId; });
}

void CorePlayerPersistedData::SetMessagingToken(const std::string& token) {
  UpdateData([&](CorePlayerData& player) { player.MessagingToken = token; });
}

void CorePlayerPersistedData::SetTokens(const std::string& deviceToken,
                                        const std::string& messagingToken) {
  UpdateData([&](CorePlayerData& player) {
    player.DeviceToken = deviceToken;
    player.MessagingToken = messagingToken;
  });
}

void CorePlayerPersistedData::SetUsernames(const orbell::SessionUser& user) {
  UpdateData([&](CorePlayerData& player) { player.SetUsernames(user); });
}

void CorePlayerPersistedData::SetCredentials(const Credentials& credentials) {
  UpdateData([&](CorePlayerData& player) { player.SetCredentials(credentials); });
}

void CorePlayerPersistedData::Set(const orbell::SessionUser& user) {
  UpdateData([&](CorePlayerData& player) { player.Set(user); });
}

}  // namespace tessary::vantor
