// Who the player is: the login flow, the account's records, and questions about other users.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "backend/connector/records/user_records.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/statistics/statistic_requests.h"
#include "backend/services/user/account_records.h"
#include "backend/services/user/core_player_data.h"

namespace tessary::vantor {

enum class OnlineApplicationActivity { Online };

struct UserWithStatEntries {
  orbell::User User;
  std::vector<StatisticEntry> StatisticEntries;

  const StatisticEntry* EntryForName(const StatisticName& name) const;
};

class IUserMethods {
 public:
  virtual ~IUserMethods() = default;

  // Logs in with the stored credentials, else asks the server who this device is. The outcome
  // comes as one of the events below.
  virtual void LoginOrRegister() = 0;
  virtual void RequestAutoRegister(bool acceptedTermsOfService) = 0;
  virtual Task<vantor::CorePlayerData> RequestLogin(orbell::SessionUser user) = 0;
  virtual Task<vantor::CorePlayerData> RequestLogin(std::string username, std::string password) = 0;
  virtual Task<vantor::CorePlayerData> LoginWithSubscriptionReceipt(std::string receipt,
                                                                    std::string transactionId) = 0;

  Event<LoginResult> OnLoginSuccess;
  Event<std::exception_ptr> OnLoginError;
  Event<> OnLoggedOut;
  Event<vantor::CorePlayerData> OnUsernameUpdated;
  // The device has several accounts; RequestLogin with one of them goes on.
  Event<std::vector<orbell::SessionUserAndWallet>> OnUserSelectionRequired;

  // The device has no account. A need that arose while nobody listened is told to the first who
  // does.
  virtual Subscription OnRegistrationRequired(const Owner& owner,
                                              std::function<void()> handler) = 0;
  virtual void TryRaiseOnRegistrationRequired() = 0;
  bool RegistrationRequired = false;

  virtual CorePlayerPersistedData& CorePlayerData() = 0;
  virtual FacebookPersistedData& FacebookData() = 0;
  virtual InventoryPersistedData& InventoryData() = 0;
  virtual ABTestPersistedData& AbTestData() = 0;
  virtual SegmentationPersistedData& SegmentationData() = 0;
  // 0 while no account is known.
  virtual std::int64_t GetUserId() const = 0;
  bool HasLocalUserData() const { return GetUserId() != 0; }

  // `changes` holds only the members to change, under their wire names.
  virtual Task<vantor::CorePlayerData> RequestUpdateUser(JsonObject changes) = 0;
  virtual Task<vantor::CorePlayerData> RequestUpdatePassword(std::string password) = 0;
  virtual Task<vantor::CorePlayerData> RequestUpdateUsername(std::string newName) = 0;
  static std::string GetEncodedPassword(std::string_view password);

  virtual Task<orbell::UserList> RequestReadUsers(std::vector<std::string> userIds) = 0;
  virtual Task<orbell::Response> ReportUserRequest(std::string description,
                                                   std::int64_t reportedUserId,
                                                   orbell::ReportContext context) = 0;
  virtual Task<> BlockUserRequest(std::int64_t userId) = 0;
  virtual Task<> UnblockUserRequest(std::int64_t userId) = 0;

  // Those who have reported that presence bucket.
  virtual Task<std::vector<UserWithStatEntries>> RequestFindUsersOnline(
      std::string onlineNamespace, std::int64_t referenceValue,
      std::vector<OnlineUserStatisticsRequest> statistics, int desiredNumberOfUsers) = 0;
  virtual Task<orbell::RankingResponse> RequestUserRanking(
      const RankingOwner& owner, const orbell::RankingTemplateName& templateName,
      std::string rankingNamespace) = 0;

  // The activity travels with every later request; `send` also tells the server at once.
  virtual void RequestUpdatePlayerApplicationActivity(int activityId, bool send) = 0;
  virtual void RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity,
                                                      std::string bucketNamespace,
                                                      std::int64_t referenceValue, bool send) = 0;
  void RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity, bool send) {
    RequestUpdatePlayerApplicationActivity(static_cast<int>(activity), send);
  }
};

}  // namespace tessary::vantor
