// The user module. Its login flow is in user_login.cpp, the rest in user_methods.cpp.
#pragma once

#include "backend/services/user/i_user_methods.h"

namespace tessary::vantor {

enum class IdentificationMethod {
  Legacy,  // A device has at most one account.
  Multi,
};

struct UserMethodsSettings {
  IdentificationMethod Identification = IdentificationMethod::Multi;
  bool IncludeUserStateLookup = false;
  std::vector<CurrencyId> CurrencyIdsToLookup;
};

class UserMethods : public VantorMethods, public IUserMethods {
 public:
  using KnownAs = ModuleTypes<IUserMethods>;

  explicit UserMethods(const VantorMethodsParams& params, UserMethodsSettings settings = {});

  void LoginOrRegister() override;
  void RequestAutoRegister(bool acceptedTermsOfService) override;
  Task<vantor::CorePlayerData> RequestLogin(orbell::SessionUser user) override;
  Task<vantor::CorePlayerData> RequestLogin(std::string username, std::string password) override;
  Task<vantor::CorePlayerData> LoginWithSubscriptionReceipt(std::string receipt,
                                                            std::string transactionId) override;
  // Stores the account for the next LoginOrRegister; it does not start a session.
  Task<vantor::CorePlayerData> RequestLoginFacebook(std::string facebookId,
                                                    std::string tokenForBusiness,
                                                    std::string facebookName);
  bool HasLocalCredentials() const;

  Subscription OnRegistrationRequired(const Owner& owner, std::function<void()> handler) override;
  void TryRaiseOnRegistrationRequired() override;

  CorePlayerPersistedData& CorePlayerData() override { return _corePlayerData; }
  FacebookPersistedData& FacebookData() override { return _facebookData; }
  InventoryPersistedData& InventoryData() override { return _inventoryData; }
  ABTestPersistedData& AbTestData() override { return _abTestData; }
  SegmentationPersistedData& SegmentationData() override { return _segmentationData; }
  std::int64_t GetUserId() const override { return _corePlayerData.GetUserId(); }
  // Stores an answer about the player's account in all five records.
  void UpdateLocalPlayerData(const orbell::SessionUser& user);

  Task<vantor::CorePlayerData> RequestUpdateUser(JsonObject changes) override;
  Task<vantor::CorePlayerData> RequestUpdatePassword(std::string password) override;
  Task<vantor::CorePlayerData> RequestUpdateUsername(std::string newName) override;
  Task<orbell::SessionUser> ResetPassword(orbell::SessionUser user);

  Task<orbell::SessionUser> RequestRegisterPushId(std::string messagingToken,
                                                  std::string deviceToken = {});
  Task<> RequestUnregisterPushId(std::string messagingToken);

  // Moving an account to another device.
  Task<orbell::AccountTokenResponse> GenerateAccountToken();
  Task<orbell::SessionUser> ReadUserWithAccountToken(std::string token);
  Task<orbell::Response> RecoverUserWithEmailAndAccountToken(std::string email);

  Task<orbell::UserList> RequestReadUsers(std::vector<std::string> userIds) override;
  Task<orbell::UserList> RequestReadUsersByFacebookIds(std::vector<std::string> facebookIds);
  Task<orbell::Response> ReportUserRequest(std::string description, std::int64_t reportedUserId,
                                           orbell::ReportContext context) override;
  Task<> BlockUserRequest(std::int64_t userId) override;
  Task<> UnblockUserRequest(std::int64_t userId) override;

  Task<std::vector<UserWithStatEntries>> RequestFindUsersOnline(
      std::string onlineNamespace, std::int64_t referenceValue,
      std::vector<OnlineUserStatisticsRequest> statistics, int desiredNumberOfUsers) override;
  Task<orbell::RankingResponse> RequestUserRanking(const RankingOwner& owner,
                                                   const orbell::RankingTemplateName& templateName,
                                                   std::string rankingNamespace) override;

  using IUserMethods::RequestUpdatePlayerApplicationActivity;
  void RequestUpdatePlayerApplicationActivity(int activityId, bool send) override;
  void RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity,
                                              std::string bucketNamespace,
                                              std::int64_t referenceValue, bool send) override;

  Task<> OnWillLogout() override;
  void OnLogout(bool clearPersistence) override;

 protected:
  // Stores the answer of a login or registration and tells everyone.
  void CompleteLogin(const orbell::SessionUser& user);
  orbell::SessionUser UserOfThisDevice() const;

 private:
  // What a login does when the server does not know its credentials.
  enum class IfUnknown { IdentifyAgain, GiveUp };

  Task<> IdentifyUser(IfUnknown ifUnknown);
  Task<> RequestDeviceLogin(IfUnknown ifUnknown);
  Task<> RequestIdentifyUser(IfUnknown ifUnknown);
  Task<> AutoRegister(bool acceptedTermsOfService);
  void StoreAndLogIn(const orbell::SessionUser& user, IfUnknown ifUnknown);
  Task<vantor::CorePlayerData> Login(orbell::SessionUser user, IfUnknown ifUnknown);
  void RequireRegistration();
  void RestoreCredentials(const Credentials& credentials);

  UserMethodsSettings _settings;
  CorePlayerPersistedData _corePlayerData;
  InventoryPersistedData _inventoryData;
  FacebookPersistedData _facebookData;
  ABTestPersistedData _abTestData;
  SegmentationPersistedData _segmentationData;
  Event<> _onRegistrationRequired;
};

}  // namespace tessary::vantor
