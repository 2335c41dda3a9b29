// The account records: what anyone may know of a user, and the player's own full account.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/cached_response.h"

namespace tessary::orbell {

struct User : CachedResponse {
  std::int64_t UserId = 0;
  std::string Username;
  std::string UserNameForTag;
  std::optional<std::string> UserNameDigitTag;
  std::string PublicClientReadState;       // JSON
  std::string PublicClientReadWriteState;  // JSON
  std::vector<int> Applications;
  int AvatarId = 0;
  std::string FacebookId;
  bool UseFacebookImage = false;
  int AvatarId2 = 0;  // the avatar that the game shows
  std::string ApplicationAvatarUrl;
  bool Banned = false;

  std::string CacheIdentifier() const { return std::to_string(UserId); }
  // The username without line breaks.
  std::string UsernameStripped() const;
  std::string GetTag() const { return "#" + UserNameDigitTag.value_or("0000"); }
  template <class T>
  T GetPublicClientReadState() const {
    return ReadEmbeddedJson<T>(PublicClientReadState);
  }
  template <class T>
  T GetPublicClientReadWriteState() const {
    return ReadEmbeddedJson<T>(PublicClientReadWriteState);
  }
  void Describe(Fields& f);
};

struct FacebookIdsForBusiness {
  std::string AppId;
  std::string AppScopedUserId;
  void Describe(Fields& f);
};

struct ABTest {
  std::string Data;
  std::string Group;
  std::string Name;
  void Describe(Fields& f);
};

struct Item {
  std::string Name;
  int Count = 0;
  void Describe(Fields& f);
};

struct SessionUser : User {
  std::string AdNetworkKey;
  std::string Password;  // a hash, or the text that the server chose
  std::string Email;
  std::string Session;
  std::string DeviceId;
  std::string FacebookAccessToken;
  std::string FacebookTokenForBusiness;
  std::string FacebookName;
  std::string Sex;
  std::string Locale;
  std::string DeviceToken;
  std::string MessagingToken;
  std::vector<std::string> OrbellTags;
  bool Payer = false;
  std::vector<orbell::FacebookIdsForBusiness> FacebookIdsForBusiness;
  std::vector<ABTest> ABTests;
  std::vector<Item> Inventory;
  std::vector<std::int64_t> BlockedUsers;

  bool IsOrganic() const { return AdNetworkKey.empty(); }
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
