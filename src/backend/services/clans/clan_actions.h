// Everything that can be done to a clan, each as the invocation that the server takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/connector/records/clan_records.h"

namespace tessary::vantor::clans {

using Action = orbell::ClanRequests::ClanApiInvocation;

// What identifies a message in the clan's chat.
struct MessageId {
  std::int64_t MessageTimeStamp = 0;
  std::int64_t SenderUserId = 0;

  JsonObject ToJson() const {
    return {{"messageTimeStamp", MessageTimeStamp}, {"senderUserId", SenderUserId}};
  }
  // Builds on a fresh object, so the id itself is unchanged: time 5 and sender 7 with "x" give
  // messageTimeStamp 5, senderUserId 7 and emojiId "x".
  JsonObject With(std::string_view emojiId) const {
    JsonObject reaction = ToJson();
    reaction["emojiId"] = emojiId;
    return reaction;
  }
};

// The base of the other builders: an invocation is an action id and one string argument, which
// stays empty for actions that need none.
inline Action WithText(const char* id, std::string text = {}) { return {{id}, std::move(text)}; }
// The object is written out as text, so JSON arguments travel in the same string that plain ones
// use.
inline Action WithJson(const char* id, const JsonObject& argument) {
  return WithText(id, WriteJson(argument));
}
// Member 42 becomes an object whose "id" is 42.
inline Action WithMember(const char* id, std::int64_t userId) {
  return WithJson(id, {{"id", userId}});
}

// The two chat senders pass the text as it is, not as JSON.
inline Action ChatMessageSend(std::string text) {
  return WithText("ChatMessageSend", std::move(text));
}
inline Action ChatMessageClientControlled(std::string text) {
  return WithText("ChatMessageClientControlled", std::move(text));
}
inline Action ChatMessageRemove(MessageId message) {
  return WithJson("ChatMessageRemove", message.ToJson());
}
inline Action ChatMessageReaction(MessageId message, std::string_view emojiId) {
  return WithJson("ChatMessageReaction", message.With(emojiId));
}
// Carries the same three values as the reaction that it takes back; only the action id differs.
inline Action ChatMessageReactionRemove(MessageId message, std::string_view emojiId) {
  return WithJson("ChatMessageReactionRemove", message.With(emojiId));
}

// The four dictionary updates hand on the caller's object as given and differ only in the action
// id.
inline Action ClanDictionaryUpdate(const JsonObject& values) {
  return WithJson("ClanDictionaryUpdate", values);
}
inline Action ClanDictionaryUpdateAdditive(const JsonObject& values) {
  return WithJson("ClanDictionaryUpdateAdditive", values);
}
inline Action PublicDictionaryUpdate(const JsonObject& values) {
  return WithJson("PublicDictionaryUpdate", values);
}
inline Action PublicDictionaryUpdateAdditive(const JsonObject& values) {
  return WithJson("PublicDictionaryUpdateAdditive", values);
}

// These four name the member by user id alone; the clan comes from the request that carries the
// action.
inline Action LeadershipHandover(std::int64_t userId) {
  return WithMember("LeadershipHandover", userId);
}
inline Action MembershipKickout(std::int64_t userId) {
  return WithMember("MembershipKickout", userId);
}
inline Action ModeratorPromote(std::int64_t userId) {
  return WithMember("ModeratorPromote", userId);
}
inline Action ModeratorDemote(std::int64_t userId) { return WithMember("ModeratorDemote", userId); }

inline Action MembershipRequest(std::string text = {}) {
  return WithText("MembershipRequest", std::move(text));
}
// Approve, deny and cancel send back the request's own JSON, so the record has to be kept as it
// was received.
inline Action MembershipRequestApprove(const orbell::NonClanMemberRequest& asked) {
  return WithJson("MembershipRequestApprove", asked.Request);
}
inline Action MembershipRequestDeny(const orbell::NonClanMemberRequest& asked) {
  return WithJson("MembershipRequestDeny", asked.Request);
}
inline Action MembershipRequestCancel(const orbell::NonClanMemberRequest& asked) {
  return WithJson("MembershipRequestCancel", asked.Request);
}
// Neither of these takes an argument. ClanMethods::Join puts MembershipMaxMembersLimit first in
// its list.
inline Action MembershipLeave() { return WithText("MembershipLeave"); }
inline Action MembershipMaxMembersLimit() { return WithText("MembershipMaxMembersLimit"); }

}  // namespace tessary::vantor::clans
