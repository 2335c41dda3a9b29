/*
 * Sends the clan requests and keeps the picture of the player's own clan: its id, the clan, its
 * users, join requests and dictionaries. Creating and refreshing end in Apply, as Execute does
 * while the player stays in the clan; it passes the answer through the cache, adopts the clan and
 * raises the event. Methods on the own clan take _clanId.value(), which throws while no id is set,
 * so the id has to come first from SetClanId, LoadClanFromCache or an adopted clan. CreateClan and
 * searches with criteria also need _currentTemplate.
 */
#include "backend/services/clans/clan_methods.h"

#include <algorithm>

#include "backend/connector/cache/orbell_cache.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::vantor {
namespace {

using namespace orbell;
using namespace orbell::ClanRequests;

bool HasMember(const Clan& clan, std::int64_t userId) {
  return std::ranges::count(clan.Members, userId, &ClanMember::UserId) > 0;
}

std::int64_t RequesteeOf(const NonClanMemberRequest& request) {
  return GetMember<std::int64_t>(request.Request, "requestee");
}

}  // namespace

void ClanDictionary::UpdateDictionary(const std::string& payload) {
  // exchange stores the new payload and gives the old one to compare. An equal payload keeps the
  // parsed object, and with it the references that ReadDictionary gave out.
  if (std::exchange(_payload, payload) != payload) _dictionary.reset();
}

const JsonObject& ClanDictionary::ReadDictionary() const {
  if (!_dictionary) _dictionary = ReadEmbeddedJson<JsonObject>(_payload);
  return *_dictionary;
}

Task<ClanActions> ClanMethods::ListClanActions() { return Send(RequestAllAvailableClanActions()); }

Task<ClanTemplates> ClanMethods::ListClanTemplates() {
  ClanTemplates answer = co_await Send(RequestAllAvailableClanTemplates());
  _templates = answer.Templates;
  co_return answer;
}

Task<ClanSearchResult> ClanMethods::Search(int maxPlayers, const Criteria& criteria) {
  return Send(ClanSearchRequest{.OnlyClansWithOpenSeats = true,
                                .MaxPlayers = maxPlayers,
                                .SearchExpressions = Resolve(criteria)});
}

Task<ClanSearchResult> ClanMethods::Search(std::string clanName, int maxPlayers,
                                           const Criteria& criteria) {
  return Send(ClanSearchRequest{.ClanName = std::move(clanName),
                                .MaxPlayers = maxPlayers,
                                .SearchExpressions = Resolve(criteria)});
}

Task<ClanResult> ClanMethods::ReadClan(std::int64_t clanId) {
  return Send(ClanRequests::RefreshClan{.ClanId = clanId});
}

Task<UserList> ClanMethods::ReadClanMembers(const Clan& clan) {
  std::vector<std::string> ids;
  for (const ClanMember& member : clan.Members) ids.push_back(std::to_string(member.UserId));
  return _user.RequestReadUsers(std::move(ids));
}

Task<ClanResult> ClanMethods::CancelJoinRequest(std::int64_t clanId, std::string_view joinRequest) {
  return ExecuteOn(clanId,
                   {clans::MembershipRequestCancel({FromJsonText<JsonObject>(joinRequest)})});
}

Task<ClanResult> ClanMethods::JoinRequest(Clan clan, Actions extraActions) {
  return Enter(std::move(clan), clans::MembershipRequest(), std::move(extraActions));
}

Task<ClanResult> ClanMethods::Join(Clan clan, Actions extraActions) {
  ClanResult result =
      co_await Enter(std::move(clan), clans::MembershipMaxMembersLimit(), std::move(extraActions));
  // Adopted only if the answer lists the player; one that leaves the player outside does not
  // replace the held clan.
  if (result.Clan && IsUserInClan(*result.Clan)) Adopt(*result.Clan);
  co_return result;
}

Task<ClanResult> ClanMethods::Leave() {
  ClanResult result = co_await ExecuteOn(_clanId.value(), {clans::MembershipLeave()});
  // Reached only after success: a failed request throws at the await and keeps the clan.
  ForgetClan();
  co_return result;
}

Task<> ClanMethods::Delete() {
  co_await Send(ClanDeleteRequest{.ClanId = _clanId.value()});
  ForgetClan();
}

Task<ClanResult> ClanMethods::CreateClan(std::string clanName, Actions actions) {
  co_return Apply(co_await Send(RequestCreateClan{.TemplateId = _currentTemplate.value().TemplateId,
                                                  .ClanName = clanName,
                                                  .ActionInvocations = actions}));
}

Task<ClanResult> ClanMethods::RefreshClan() {
  ClanRequests::RefreshClan request{.ClanId = _clanId.value()};
  // Sets _clanId before HeldResult builds its key from it, and makes the held clan available while
  // the request runs.
  LoadClanFromCache(request.ClanId);
  request.CopyCacheKeys(HeldResult());
  co_return Apply(co_await Send(std::move(request)));
}

Task<ClanResult> ClanMethods::Execute(Actions actions) {
  ClanResult answer = co_await ExecuteOn(_clanId.value(), std::move(actions));
  // Actions that take the player out of the clan, such as a leave, are answered without it: they
  // went through, and the player has no clan at hand any more.
  if (!answer.Clan && !answer.IsCacheOk()) {
    ForgetClan();
    co_return answer;
  }
  // An answer without a clan that only confirms the cache gets here too, and Apply takes the clan
  // from the held copy.
  co_return Apply(std::move(answer));
}

void ClanMethods::SetClanId(std::int64_t clanId) {
  _clanId = clanId;
  // Zero drops the held clan; under another id the old one stays until a load or an answer
  // replaces it.
  if (clanId == 0) _clan.reset();
}

void ClanMethods::LoadClanFromCache(std::int64_t clanId) {
  _clanId = clanId;
  if (const auto held = HeldResult()) _clan = held->Clan;
}

bool ClanMethods::IsUserInMyClan(std::int64_t userId) const {
  // Throws without a held clan, whereas IsClanLeader answers false.
  return HasMember(_clan.value(), userId);
}
bool ClanMethods::IsUserInClan(const Clan& clan) const {
  return HasMember(clan, _user.GetUserId());
}
bool ClanMethods::IsClanLeader() const { return _clan && _clan->Leader == _user.GetUserId(); }

Task<UserList> ClanMethods::ReadClanMembers(bool dontRefresh) {
  Clan wanted = _clan.value();
  if (dontRefresh) {
    // Works on a copy of the clan. With members 1, 2 and 3 and users 1 and 2 held, only 3 is
    // requested, added and returned; with none missing, the list is empty and no request is sent.
    std::erase_if(wanted.Members,
                  [this](const ClanMember& member) { return GetUserInClan(member.UserId); });
    if (wanted.Members.empty()) co_return {};
  }
  UserList answer = co_await ReadClanMembers(wanted);
  // Cleared after the answer, so that a failed read keeps the old users.
  if (!dontRefresh) _clanUsers.clear();
  _clanUsers.insert(_clanUsers.end(), answer.Users.begin(), answer.Users.end());
  co_return answer;
}

const User* ClanMethods::GetUserInClan(std::int64_t userId) const {
  const auto found = std::ranges::find(_clanUsers, userId, &User::UserId);
  // Points into _clanUsers, so it holds only until that list next changes.
  return found == _clanUsers.end() ? nullptr : &*found;
}

void ClanMethods::UpdateRequests(std::vector<NonClanMemberRequest> membershipRequests) {
  // Compared by requestee and in order. Equal lists spare the user request, which would otherwise
  // follow each refresh by a leader.
  if (std::ranges::equal(membershipRequests, _membershipRequests, {}, RequesteeOf, RequesteeOf))
    return;
  _membershipRequests = std::move(membershipRequests);

  std::vector<std::string> ids;
  for (const auto& request : _membershipRequests)
    ids.push_back(std::to_string(RequesteeOf(request)));
  _user.RequestReadUsers(std::move(ids))
      .Then(*this, [this](const UserList& list) { _requestUsers = list.Users; })
      .IgnoreFailure();
}

void ClanMethods::RemoveMembershipRequest(std::int64_t userId) {
  std::erase_if(_requestUsers, [userId](const User& user) { return user.UserId == userId; });
  std::erase_if(_membershipRequests,
                [userId](const auto& request) { return RequesteeOf(request) == userId; });
}

std::vector<ClanSearchExpression> ClanMethods::Resolve(const Criteria& criteria) const {
  std::vector<ClanSearchExpression> expressions;
  for (const auto& [name, comparison, value] : criteria) {
    // Read inside the loop, so empty criteria need no template.
    const auto& definitions = _currentTemplate.value().SearchParameters;
    constexpr auto kName = &CriteriaSearchDefinition::GamePropertyName;
    // The name has to match exactly one definition: with none there is no id to send, with two the
    // choice would be ambiguous.
    if (std::ranges::count(definitions, name, kName) != 1)
      throw std::invalid_argument("The template cannot search by " + name);
    // Relies on the declared order of SearchOperator, where the supported ones run from EQUALS to
    // LESS_THAN.
    if (comparison < SearchOperator::EQUALS || comparison > SearchOperator::LESS_THAN) {
      throw std::invalid_argument("Operator " + EnumName(comparison) + " not supported");
    }
    expressions.push_back({std::ranges::find(definitions, name, kName)->SearchParam.CriteriaId,
                           EnumName(comparison), value});
  }
  return expressions;
}

Task<ClanResult> ClanMethods::ExecuteOn(std::int64_t clanId, Actions actions) {
  return Send(RequestExecuteActions{.ClanId = clanId, .ActionInvocations = std::move(actions)});
}

Task<ClanResult> ClanMethods::Enter(Clan clan, clans::Action first, Actions extraActions) {
  // A player who is a member already gets the clan back as passed in; nothing is sent, the extra
  // actions included.
  if (IsUserInClan(clan)) {
    Adopt(clan);
    return Task<ClanResult>::Resolved({.Clan = std::move(clan)});
  }
  // The membership action goes in front, so that extras a and b follow it in their order.
  extraActions.insert(extraActions.begin(), std::move(first));
  return ExecuteOn(clan.Id, std::move(extraActions));
}

std::optional<ClanResult> ClanMethods::HeldResult() const {
  // The key for clan 42 is "clan_42"; it has to equal the one under which DoCache files a
  // ClanResult.
  return _cache.GetCacheEntry<ClanResult>("clan_" + std::to_string(_clanId.value()));
}

ClanResult ClanMethods::Apply(ClanResult answer) {
  const auto result = _cache.DoCache(std::move(answer));
  if (!result || !result->Clan) throw DataError("The answer holds no clan");
  // Adopted first, because IsClanLeader and the dictionary updates read _clan. The event comes
  // last, so that listeners find the new state.
  Adopt(*result->Clan);
  if (IsClanLeader()) UpdateRequests(result->GetNonMemberRequests());
  _publicDictionary.UpdateDictionary(_clan->PublicDictionary);
  _clanDictionary.UpdateDictionary(_clan->ClanDictionary);
  OnClanRefreshedEvent.Raise(*result);
  return *result;
}

void ClanMethods::Adopt(const Clan& clan) {
  _clan = clan;
  _clanId = clan.Id;
}

void ClanMethods::ForgetClan() {
  _clan.reset();
  _clanId.reset();
  _clanUsers.clear();
}

}  // namespace tessary::vantor
