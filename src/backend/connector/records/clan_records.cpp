/*
 * Ties the clan records and requests to their wire names, and holds the two ClanResult methods
 * that need logic. Describe methods run the base first where there is one, then add their own
 * fields. Nested records such as the chat, its messages and their reactions are each described by
 * their own type. GetNonMemberRequests does a second stage of parsing, because pending requests
 * arrive as JSON text inside the clan.
 */
#include "backend/connector/records/clan_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ClanId::Describe(Fields& f) { Wire{f}("id", Id); }

void ClanAction::Describe(Fields& f) { Wire{f}("actionId", ActionId); }

void ClanActionWithDescription::Describe(Fields& f) {
  Wire{f}("description", Description)("action", Action);
}

void ClanActions::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("actions", Actions, kSingleOrArray);
}

// The wire name differs from the member's, so renaming either one must leave this pairing intact.
void ClanSearchParam::Describe(Fields& f) { Wire{f}("searchParameter", CriteriaId); }

void CriteriaSearchDefinition::Describe(Fields& f) {
  Wire{f}("gamePropertyName", GamePropertyName)("searchParam", SearchParam);
}

void ClanTemplate::Describe(Fields& f) {
  Wire{f}("applicationId", ApplicationId)("templateId", TemplateId)("maxMembers", MaxMembers);
  Wire{f}("staticDictionary", StaticDictionary);
  Wire{f}("searchParameters", SearchParameters, kSingleOrArray);
}

void ClanTemplates::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("templates", Templates, kSingleOrArray);
}

void ClanMessageReaction::Describe(Fields& f) { Wire{f}("emojieId", EmojieId)("userId", UserId); }

void ClanMessage::Describe(Fields& f) {
  Wire{f}("senderUserId", SenderUserId)("timestamp", Timestamp)("message", Message);
  Wire{f}("reactions", Reactions, kSingleOrArray);
}

// The chat's own time of change, sent as "lastUpdate"; the clan's is the separate "updated" field.
void ClanChat::Describe(Fields& f) {
  Wire{f}("lastUpdate", LastUpdateOfChat)("messages", Messages, kSingleOrArray);
}

void ClanMember::Describe(Fields& f) { Wire{f}("userId", UserId); }

// The id travels as "clanId" here, while the ClanId record uses "id". The dictionaries are passed
// on as text and not parsed.
void Clan::Describe(Fields& f) {
  Wire{f}("clanId", Id)("name", Name)("members", Members, kSingleOrArray)("leader", Leader);
  Wire{f}("publicDictionary", PublicDictionary)("clanDictionary", ClanDictionary);
  Wire{f}("staticDictionary", StaticDictionary)("memberCount", MemberCount);
  Wire{f}("maxMembers", MaxMembers)("chat", Chat)("moderators", Moderators, kSingleOrArray);
  Wire{f}("nonMemberActionList", NonMemberActionList, kSingleOrArray)("updated", Updated);
  Wire{f}("created", Created);
}

void NonClanMemberRequest::Describe(Fields& f) { Wire{f}("request", Request); }

void ClanResult::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("clan", Clan);
}

// Describes a plain Response, so search results carry no cache key or timestamp.
void ClanSearchResult::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("result", Result, kSingleOrArray);
}

void ClanRequests::ClanApiInvocation::Describe(Fields& f) {
  Wire{f}("action", Action)("argument", Argument);
}

void ClanRequests::ClanSearchExpression::Describe(Fields& f) {
  Wire{f}("parameter", Parameter)("operator", Operator)("argument", Argument);
}

void ClanRequests::RequestCreateClan::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("templateId", TemplateId)("clanName", ClanName)("actionInvocations", ActionInvocations);
}

void ClanRequests::RequestExecuteActions::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("clanId", ClanId)("actionInvocations", ActionInvocations);
}

void ClanRequests::RefreshClan::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("clanId", ClanId);
}

void ClanRequests::ClanSearchRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("clanName", ClanName)("onlyClansWithOpenSeats", OnlyClansWithOpenSeats);
  Wire{f}("maxPlayers", MaxPlayers)("searchExpressions", SearchExpressions);
}

void ClanRequests::ClanDeleteRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("clanId", ClanId);
}

// The server's key wins when there is one, which also covers an answer that has no clan in it.
// Otherwise the id is used: clan 42 gives "clan_42". With neither, the result is the bare "clan_".
std::string ClanResult::CacheIdentifier() const {
  if (!CacheKey.empty()) return CacheKey;
  return "clan_" + (Clan ? std::to_string(Clan->Id) : "");
}

// Parses the requests afresh on each call and keeps their order. An answer without a clan gives an
// empty list.
std::vector<NonClanMemberRequest> ClanResult::GetNonMemberRequests() const {
  std::vector<NonClanMemberRequest> requests;
  if (!Clan) return requests;
  for (const std::string& text : Clan->NonMemberActionList) {
    // One entry that is not a JSON object throws out of the loop, so the caller gets no list at
    // all rather than a partial one.
    requests.push_back({AsObject(ParseJson(text))});
  }
  return requests;
}

}  // namespace tessary::orbell
