#include "backend/connector/records/user_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void SessionUserAndWallet::Describe(Fields& f) {
  Wire{f}("wallets", Wallets, kSingleOrArray)("user", User);
}

void IdentifyResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("users", Users, kSingleOrArray);
}

void UserList::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("user", Users, kSingleOrArray);
}

void UserWithStats::Describe(Fields& f) {
  Wire{f}("user", User)("statisticEntries", StatisticEntries, kSingleOrArray);
}

void FindOnlineUsersResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("users", Users, kSingleOrArray);
}

void AccountTokenResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("token", Token)("expiration", Expiration);
}

void UserImageUpload::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("uploadId", UploadId)("url", Url)("postParameters", PostParameters);
}

void UserDescription::Describe(Fields& f) {
  Wire{f}("username", Username)("userNameForTag", UserNameForTag);
  Wire{f}("userNameDigitTag", UserNameDigitTag);
}

void FindOnlineUsersStatisticsRequest::Describe(Fields& f) {
  Wire{f}("statisticNames", StatisticNames)("aggregation", Aggregation);
}

void ReportContext::Describe(Fields& f) {
  Wire{f}("type", Type)("message", Message)("chatThreadId", ChatThreadId);
}

void RequestAutoRegister::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User)("applicationSpecific", ApplicationSpecific)("userTransfer", UserTransfer);
  Wire{f}("acceptedTerms", AcceptedTerms);
}

void RequestIdentify::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("deviceId", DeviceId)("facebookId", FacebookId);
  Wire{f}("facebookBusinessToken", FacebookBusinessToken)("walletCurrencies", WalletCurrencies);
  Wire{f}("includeUserStates", IncludeUserStates)("includeWallets", IncludeWallets);
  f("advertisingId", AdvertisingId);  // sent even when empty
}

void RequestDeviceLogin::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
  f("advertisingId", AdvertisingId);  // sent even when empty
}

void RequestSubscriptionLogin::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("subscriptionTransactionId", SubscriptionTransactionId);
  Wire{f}("subscriptionReceipt", SubscriptionReceipt);
}

void RequestLogin::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User)("updateDevice", UpdateDevice);
  f("advertisingId", AdvertisingId);  // sent even when empty
}

void RequestFacebookLogin::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
  f("advertisingId", AdvertisingId);  // sent even when empty
}

void RequestRegister::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User)("acceptedTerms", AcceptedTerms);
  f("advertisingId", AdvertisingId);  // sent even when empty
}

void RequestResetPassword::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUserRecoveryWithEmailAndAccountToken::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUpdateUser::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUpdateUserDict::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUpdateUsername::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestRegisterPushId::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUnregisterPushId::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestReadUsers::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("userIds", UserIds);
}

void RequestReadUser::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("userIds", UserIds);
}

void RequestFacebookUsersById::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("facebookIds", FacebookIds);
}

void RequestFacebookUsersByIdWithoutStats::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("facebookIds", FacebookIds);
}

void RequestFindOnlineUsers::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("onlineNamespace", OnlineNamespace)("desiredNumberOfUsers", DesiredNumberOfUsers);
  Wire{f}("referenceValue", ReferenceValue)("statisticsRequests", StatisticsRequests);
}

void RequestReadUserWithAccountToken::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("token", Token);
}

void ReportUserRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("description", Description)("reportedUserId", ReportedUserId);
  Wire{f}("reportContext", ReportContext);
}

void RequestBlockUser::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

void RequestUnblockUser::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("user", User);
}

}  // namespace tessary::orbell
