/*
 * Ties the chat records and requests to their wire names. Each derived type describes its base
 * first: for cacheable requests that adds the held copy's key and timestamp, and for cached
 * answers the status as well. The fields of the type itself follow.
 */
#include "backend/connector/records/chat_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ChatThreadStripped::Describe(Fields& f) {
  Wire{f}("chatThreadId", ChatThreadId);
  Wire{f}("threadMemberUserIds", ThreadMemberUserIds, kSingleOrArray)("type", Type);
  Wire{f}("lastUpdated", LastUpdated);
}

void CacheableChatThreadOverviewList::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("chatThreadsStripped", ChatThreadsStripped, kSingleOrArray);
}

void ChatThreadMessage::Describe(Fields& f) {
  Wire{f}("message", Message)("senderUserId", SenderUserId)("timestamp", Timestamp);
  Wire{f}("seenByRequestingUser", SeenByRequestingUser);
}

void CacheableChatThread::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("chatThreadId", ChatThreadId)("lastUpdate", LastUpdate)("type", Type);
  Wire{f}("members", Members, kSingleOrArray)("messages", Messages, kSingleOrArray);
}

void ChatRequests::RequestGetChatThread::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("chatThreadId", ChatThreadId);
}

// No thread id is sent, since the caller names recipients instead; the id comes back in the
// answer.
void ChatRequests::RequestStartNewChatThread::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("message", Message)("recipientUserIds", RecipientUserIds);
  Wire{f}("tryFindExistingThread", TryFindExistingThread)("system", System);
}

void ChatRequests::RequestSendMessageToThread::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("chatThreadId", ChatThreadId)("message", Message)("system", System);
}

// Derives from the plain Request, so no cache key or timestamp goes with it.
void ChatRequests::RequestMarkThreadAsRead::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("chatThreadId", ChatThreadId);
}

}  // namespace tessary::orbell
