// The player's own account as the device keeps it; also the plain record of another player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/user.h"
#include "backend/services/client/persisted_data.h"

namespace tessary::vantor {

struct Credentials {
  std::int64_t UserId = 0;  // 0: no account is known.
  std::string Username;
  std::string Email;
  std::string Password;  // As a login sends it.
};

struct CorePlayerData : Credentials {
  std::string UsernameForTag;
  std::string UsernameDigitTag;
  int AvatarId = 0;
  int AvatarId2 = 0;  // The one that the game shows.
  std::string ApplicationAvatarUrl;
  std::string Session;
  std::string DeviceId;
  std::string Sex;
  std::string Locale;
  std::string DeviceToken;
  std::string MessagingToken;
  std::string AdNetworkKey;
  std::vector<int> ApplicationIds;
  std::vector<std::int64_t> BlockedUsers;
  bool Payer = false;
  std::string PublicClientReadState;
  std::string PublicClientReadWriteState;

  bool IsOrganicInstall() const { return AdNetworkKey.empty(); }
  std::string GetTag() const {
    return "#" + (UsernameDigitTag.empty() ? "0000" : UsernameDigitTag);
  }
  // The username without line breaks.
  std::string GetUserNameStripped() const;

  void Set(const orbell::User& user);
  // Keeps the push tokens, and the password unless the answer has one.
  void Set(const orbell::SessionUser& user);
  void SetUsernames(const orbell::User& user);
  // What is empty or 0 changes nothing.
  void SetCredentials(const Credentials& credentials);

  void Describe(Fields& f);
};

class CorePlayerPersistedData final : public VantorPersistedData<CorePlayerData> {
 public:
  explicit CorePlayerPersistedData(Environment environment)
      : VantorPersistedData(environment, "core_player") {}

  std::int64_t GetUserId() const { return GetOrCreateNew().UserId; }
  std::string GetUsername() const { return GetOrCreateNew().Username; }
  std::string GetUsernameForTag() const { return GetOrCreateNew().UsernameForTag; }
  std::string GetUsernameDigitTag() const { return GetOrCreateNew().UsernameDigitTag; }
  std::string GetEmail() const { return GetOrCreateNew().Email; }
  std::string GetPassword() const { return GetOrCreateNew().Password; }
  std::string GetLocale() const { return GetOrCreateNew().Locale; }
  std::string GetMessagingToken() const { return GetOrCreateNew().MessagingToken; }
  int GetAvatarId() const { return GetOrCreateNew().AvatarId2; }
  std::vector<std::int64_t> GetBlockedUsers() const { return GetOrCreateNew().BlockedUsers; }
  bool HasMessagingToken() const { return !GetMessagingToken().empty(); }
  bool IsOrganicInstall() const { return GetOrCreateNew().IsOrganicInstall(); }
  // Whether there is a name to show: the server's "auto..." is none.
  bool HasUsername() const;

  // False, storing nothing, while there is no record.
  bool SetLocale(const std::string& locale);
  void SetAvatarId(int avatarId);
  void SetMessagingToken(const std::string& token);
  void ClearMessagingToken() { SetMessagingToken(""); }
  void SetTokens(const std::string& deviceToken, const std::string& messagingToken);
  void SetUsernames(const orbell::SessionUser& user);
  void SetCredentials(const Credentials& credentials);
  using VantorPersistedData::Set;
  void Set(const orbell::SessionUser& user);
};

}  // namespace tessary::vantor
