// Clans, their templates, actions and chat.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/cached_response.h"

namespace tessary::orbell {

// Defines clans, the templates they are made from, the actions run on them, and the requests for
// all of these. Creating, executing and refreshing answer with a ClanResult, which can be cached;
// listing, searching and deleting use plain answers. Changes to a clan are sent as lists of
// ClanApiInvocation, each pairing an action with its argument. Requests from players outside the
// clan stay as JSON text in the Clan until ClanResult::GetNonMemberRequests parses them.
struct ClanId {
  std::int64_t Id = 0;
  void Describe(Fields& f);
};

struct ClanAction {
  std::string ActionId;
  void Describe(Fields& f);
};

// The action is a nested record, so its id is reached through Action.ActionId, and Action can be
// copied straight into a ClanApiInvocation.
struct ClanActionWithDescription {
  std::string Description;
  ClanAction Action;
  void Describe(Fields& f);
};

struct ClanActions : Response {
  std::vector<ClanActionWithDescription> Actions;
  void Describe(Fields& f);
};

struct ClanSearchParam {
  std::string CriteriaId;
  void Describe(Fields& f);
};

// Pairs a game's property name with the criterion used to search on it.
struct CriteriaSearchDefinition {
  std::string GamePropertyName;
  ClanSearchParam SearchParam;
  void Describe(Fields& f);
};

struct ClanTemplate {
  int ApplicationId = 0;
  std::int64_t TemplateId = 0;
  int MaxMembers = 0;
  std::string StaticDictionary;
  std::vector<CriteriaSearchDefinition> SearchParameters;
  void Describe(Fields& f);
};

struct ClanTemplates : Response {
  std::vector<ClanTemplate> Templates;
  void Describe(Fields& f);
};

struct ClanMessageReaction {
  std::string EmojieId;
  std::int64_t UserId = 0;
  void Describe(Fields& f);
};

// There is no message id, so code that looks for one message has to compare sender and timestamp
// together.
struct ClanMessage {
  std::int64_t SenderUserId = 0;
  std::int64_t Timestamp = 0;  // with the sender, what identifies the message
  std::string Message;
  std::vector<ClanMessageReaction> Reactions;
  void Describe(Fields& f);
};

struct ClanChat {
  std::int64_t LastUpdateOfChat = 0;
  std::vector<ClanMessage> Messages;
  void Describe(Fields& f);
};

struct ClanMember {
  std::int64_t UserId = 0;
  void Describe(Fields& f);
};

// The full state of one clan. Leader and Moderators are bare numbers, while Members wraps each
// user id in a ClanMember, so a membership test has to compare UserId.
struct Clan {
  std::int64_t Id = 0;
  std::string Name;
  std::vector<ClanMember> Members;
  std::int64_t Leader = 0;
  std::string PublicDictionary;  // JSON
  std::string ClanDictionary;    // JSON
  std::string StaticDictionary;
  // Stored as received rather than counted from Members, so changing that list does not update it.
  int MemberCount = 0;
  int MaxMembers = 0;
  ClanChat Chat;
  std::vector<std::int64_t> Moderators;
  std::vector<std::string> NonMemberActionList;  // a JSON object each
  std::int64_t Updated = 0;
  std::int64_t Created = 0;
  void Describe(Fields& f);
};

// The parsed form of one NonMemberActionList entry.
struct NonClanMemberRequest {
  JsonObject Request;  // "requestee" is the asking player's user id
  void Describe(Fields& f);
};

struct ClanResult : CachedResponse {
  // Absent when the answer only confirms that the held copy is current, so test it before use. The
  // type is qualified because the member has the same name.
  std::optional<orbell::Clan> Clan;

  std::string CacheIdentifier() const;
  // Throws DataError when one of the clan's pending requests is not a JSON object.
  std::vector<NonClanMemberRequest> GetNonMemberRequests() const;
  void Describe(Fields& f);
};

struct ClanSearchResult : Response {
  std::vector<Clan> Result;
  void Describe(Fields& f);
};

namespace ClanRequests {

// One step to run on a clan. Argument is plain text here, unlike the Json argument of a search
// expression.
struct ClanApiInvocation {
  ClanAction Action;
  std::string Argument;
  void Describe(Fields& f);
};

// One condition of a clan search, read as parameter, operator, argument. Argument is Json so that
// it can be a number as well as text.
struct ClanSearchExpression {
  std::string Parameter;
  std::string Operator;  // "EQUALS", "GREATER_THAN" or "LESS_THAN"
  Json Argument;
  void Describe(Fields& f);
};

struct RequestAllAvailableClanActions : Request<ClanActions> {
  static constexpr APIAttribute kApi{.Uri = "clan/listClanActions",
                                     .QueueId = "clan",
                                     .Description = "Fetch a list of all available clan actions"};
};

struct RequestAllAvailableClanTemplates : Request<ClanTemplates> {
  static constexpr APIAttribute kApi{.Uri = "clan/listClanTemplates",
                                     .QueueId = "clan",
                                     .Description = "Fetch a list of all available clan templates"};
};

// ActionInvocations is sent along with the creation, so a clan can be set up in one request.
struct RequestCreateClan : CacheableRequest<ClanResult> {
  static constexpr APIAttribute kApi{
      .Uri = "clan/createClan",
      .QueueId = "clan",
      .Description = "Create a new clan and apply an initial list of actions to it"};
  std::int64_t TemplateId = 0;
  std::string ClanName;
  std::vector<ClanApiInvocation> ActionInvocations;
  void Describe(Fields& f);
};

struct RequestExecuteActions : CacheableRequest<ClanResult> {
  static constexpr APIAttribute kApi{.Uri = "clan/execute",
                                     .QueueId = "clan",
                                     .Description = "Execute a list of actions on a clan"};
  // A plain number that hides the ClanId struct inside this request; the same holds for the other
  // requests with this member.
  std::int64_t ClanId = 0;
  std::vector<ClanApiInvocation> ActionInvocations;
  void Describe(Fields& f);
};

// Fetches a clan by id. If CopyCacheKeys has stamped it with the held copy, the answer may be
// CACHE_OK without the clan, and the held copy then stays in use.
struct RefreshClan : CacheableRequest<ClanResult> {
  static constexpr APIAttribute kApi{.Uri = "clan/refresh",
                                     .QueueId = "clan",
                                     .Description = "Refresh a list of actions on a clan"};
  std::int64_t ClanId = 0;
  void Describe(Fields& f);
};

// Answers with a list of clans in a plain Response, so results cannot be given to the cache as
// they are.
struct ClanSearchRequest : Request<ClanSearchResult> {
  static constexpr APIAttribute kApi{
      .Uri = "clan/search", .QueueId = "clan", .Description = "Search for a set of clans"};
  std::string ClanName;
  bool OnlyClansWithOpenSeats = false;
  int MaxPlayers = 0;
  std::vector<ClanSearchExpression> SearchExpressions;
  void Describe(Fields& f);
};

// The answer carries no clan, so it says nothing about a copy that is still held.
struct ClanDeleteRequest : Request<Response> {
  static constexpr APIAttribute kApi{
      .Uri = "clan/delete",
      .QueueId = "clan",
      .Description = "Delete a clan (you must be leader and no other members in clan)"};
  std::int64_t ClanId = 0;
  void Describe(Fields& f);
};

}  // namespace ClanRequests

}  // namespace tessary::orbell
