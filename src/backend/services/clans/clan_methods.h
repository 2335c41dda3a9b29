// The clans module: finds, creates, joins and changes clans, and holds the player's own. A call
// that needs a template, a clan id or a clan fails at once without it.
#pragma once

#include <optional>
#include <vector>

#include "backend/connector/push/observable_path.h"
#include "backend/connector/records/user_records.h"
#include "backend/services/clans/clan_actions.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

struct ClanRefreshObservablePath : orbell::ObservablePath {
  explicit ClanRefreshObservablePath(std::optional<std::int64_t> clanId = std::nullopt)
      : ObservablePath(clanId ? Of("clan", *clanId) : Of("clan")) {}
};

// A JSON object's text, parsed when it is first read.
class ClanDictionary {
 public:
  void UpdateDictionary(const std::string& payload);
  const JsonObject& ReadDictionary() const;
  bool ContainsKey(std::string_view key) const { return ReadDictionary().contains(key); }
  const Json& GetValue(std::string_view key) const { return ReadDictionary().at(key); }

 private:
  std::string _payload;
  mutable std::optional<JsonObject> _dictionary;
};

enum class SearchOperator { EQUALS, GREATER_THAN, LESS_THAN };
TESSARY_ENUM(SearchOperator, EQUALS, GREATER_THAN, LESS_THAN)

struct ClientPropertySearchExpression {
  std::string NameOfDictionaryProperty;  // As the current template calls it.
  SearchOperator Operator = SearchOperator::EQUALS;
  Json Value;
};

class ClanMethods final : public VantorMethods {
 public:
  using Actions = std::vector<clans::Action>;
  using Criteria = std::vector<ClientPropertySearchExpression>;

  explicit ClanMethods(const VantorMethodsParams& params)
      : VantorMethods(params), _user(*params.UserMethods), _cache(params.OrbellCache) {}

  Task<orbell::ClanActions> ListClanActions();
  Task<orbell::ClanTemplates> ListClanTemplates();
  const std::vector<orbell::ClanTemplate>& GetClanTemplates() const { return _templates; }
  void SetCurrentTemplate(orbell::ClanTemplate clanTemplate) {
    _currentTemplate = std::move(clanTemplate);
  }

  // Among the clans with open seats, and by name among all.
  Task<orbell::ClanSearchResult> Search(int maxPlayers, const Criteria& criteria);
  Task<orbell::ClanSearchResult> Search(std::string clanName, int maxPlayers,
                                        const Criteria& criteria);
  // These change nothing here.
  Task<orbell::ClanResult> ReadClan(std::int64_t clanId);
  Task<orbell::UserList> ReadClanMembers(const orbell::Clan& clan);
  Task<orbell::ClanResult> CancelJoinRequest(std::int64_t clanId, std::string_view joinRequest);

  Task<orbell::ClanResult> JoinRequest(orbell::Clan clan, Actions extraActions = {});
  Task<orbell::ClanResult> Join(orbell::Clan clan, Actions extraActions = {});
  Task<orbell::ClanResult> Leave();
  Task<> Delete();

  // Each ends by raising OnClanRefreshedEvent.
  Task<orbell::ClanResult> CreateClan(std::string clanName, Actions actions = {});
  Task<orbell::ClanResult> RefreshClan();
  Task<orbell::ClanResult> Execute(Actions actions);
  Event<orbell::ClanResult> OnClanRefreshedEvent;

  void SetClanId(std::int64_t clanId);
  void LoadClanFromCache(std::int64_t clanId);
  const std::optional<orbell::Clan>& GetClan() const { return _clan; }
  bool IsMyClan(const orbell::Clan& clan) const { return _clan && _clan->Id == clan.Id; }
  bool IsUserInMyClan(std::int64_t userId) const;
  bool IsUserInClan(const orbell::Clan& clan) const;
  bool IsClanLeader() const;
  const ClanDictionary& GetPublicDictionary() const { return _publicDictionary; }
  const ClanDictionary& GetClanDictionary() const { return _clanDictionary; }

  // With `dontRefresh`, only the members that are not known yet.
  Task<orbell::UserList> ReadClanMembers(bool dontRefresh);
  const std::vector<orbell::User>& GetMembers() const { return _clanUsers; }
  const orbell::User* GetUserInClan(std::int64_t userId) const;

  void UpdateRequests(std::vector<orbell::NonClanMemberRequest> membershipRequests);
  void RemoveMembershipRequest(std::int64_t userId);
  const std::vector<orbell::NonClanMemberRequest>& GetRequests() const {
    return _membershipRequests;
  }
  const std::vector<orbell::User>& GetMembershipRequestUsers() const { return _requestUsers; }

  void OnLogin(const LoginResult&) override { ListClanTemplates().IgnoreFailure(); }

 private:
  std::vector<orbell::ClanRequests::ClanSearchExpression> Resolve(const Criteria& criteria) const;
  Task<orbell::ClanResult> ExecuteOn(std::int64_t clanId, Actions actions);
  Task<orbell::ClanResult> Enter(orbell::Clan clan, clans::Action first, Actions extraActions);
  std::optional<orbell::ClanResult> HeldResult() const;
  orbell::ClanResult Apply(orbell::ClanResult answer);
  void Adopt(const orbell::Clan& clan);
  void ForgetClan();

  IUserMethods& _user;
  orbell::OrbellCache& _cache;
  std::vector<orbell::ClanTemplate> _templates;
  std::optional<orbell::ClanTemplate> _currentTemplate;
  std::optional<orbell::Clan> _clan;
  std::optional<std::int64_t> _clanId;
  std::vector<orbell::User> _clanUsers, _requestUsers;
  std::vector<orbell::NonClanMemberRequest> _membershipRequests;
  ClanDictionary _publicDictionary, _clanDictionary;
};

}  // namespace tessary::vantor
