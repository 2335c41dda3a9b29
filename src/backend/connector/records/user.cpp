#include "backend/connector/records/user.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void User::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("userId", UserId)("username", Username)("userNameForTag", UserNameForTag);
  Wire{f}("userNameDigitTag", UserNameDigitTag)("publicClientReadState", PublicClientReadState);
  Wire{f}("publicClientReadWriteState", PublicClientReadWriteState);
  Wire{f}("applications", Applications, kSingleOrArray | kNullIfEmpty)("avatarId", AvatarId);
  Wire{f}("facebookId", FacebookId)("useFacebookImage", UseFacebookImage)("avatarId2", AvatarId2);
  Wire{f}("applicationAvatarUrl", ApplicationAvatarUrl)("banned", Banned);
  Wire{f}("status", Status);
  f.Property("usernameStripped", [this] {
    return Username.empty() ? std::nullopt : std::optional(UsernameStripped());
  });
}

void FacebookIdsForBusiness::Describe(Fields& f) {
  Wire{f}("appId", AppId)("appScopedUserId", AppScopedUserId);
}

void ABTest::Describe(Fields& f) { Wire{f}("data", Data)("group", Group)("name", Name); }

void Item::Describe(Fields& f) { Wire{f}("name", Name)("count", Count); }

void SessionUser::Describe(Fields& f) {
  User::Describe(f);
  Wire{f}("adNetworkKey", AdNetworkKey)("password", Password)("email", Email)("session", Session);
  Wire{f}("deviceId", DeviceId)("facebookAccessToken", FacebookAccessToken);
  Wire{f}("facebookTokenForBusiness", FacebookTokenForBusiness)("facebookName", FacebookName);
  Wire{f}("sex", Sex)("locale", Locale)("deviceToken", DeviceToken);
  Wire{f}("messagingToken", MessagingToken);
  Wire{f}("orbellTags", OrbellTags, kSingleOrArray | kNullIfEmpty)("payer", Payer);
  Wire{f}("facebookIdsForBusiness", FacebookIdsForBusiness, kSingleOrArray | kNullIfEmpty);
  Wire{f}("abTests", ABTests, kSingleOrArray | kNullIfEmpty);
  Wire{f}("inventory", Inventory, kSingleOrArray);
  Wire{f}("blockedUsers", BlockedUsers, kSingleOrArray | kNullIfEmpty);
}

std::string User::UsernameStripped() const {
  std::string stripped = Username;
  std::erase_if(stripped, [](char c) { return c == '\r' || c == '\n'; });
  return stripped;
}

}  // namespace tessary::orbell
