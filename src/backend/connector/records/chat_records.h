// Chat threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/cached_response.h"

namespace tessary::orbell {

// Defines the chat thread records and the requests that fetch or change them. An overview list
// holds stripped threads without messages, while CacheableChatThread holds one thread in full.
// Getting, starting and sending to a thread all answer with that full record, so their answers can
// be cached the same way. CopyCacheKeys can stamp those requests with the copy already held. The
// requests all name the "chatthread" queue.
struct ChatThreadStripped {
  std::int64_t ChatThreadId = 0;
  std::vector<std::int64_t> ThreadMemberUserIds;
  std::string Type;
  std::int64_t LastUpdated = 0;
  void Describe(Fields& f);
};

struct CacheableChatThreadOverviewList : CachedResponse {
  std::vector<ChatThreadStripped> ChatThreadsStripped;

  std::string CacheIdentifier() const { return "myChatThreadsList"; }
  void Describe(Fields& f);
};

struct ChatThreadMessage {
  std::string Message;
  std::int64_t SenderUserId = 0;
  std::int64_t Timestamp = 0;  // epoch milliseconds
  bool SeenByRequestingUser = false;
  void Describe(Fields& f);
};

// One thread with its members and messages.
struct CacheableChatThread : CachedResponse {
  std::int64_t ChatThreadId = 0;
  std::int64_t LastUpdate = 0;
  std::string Type;
  std::vector<std::int64_t> Members;
  std::vector<ChatThreadMessage> Messages;  // oldest first

  // Built from the thread's id, for example "chatThread_42", so answers about one thread share an
  // identifier whichever request produced them. ChatThreadId must be set first; otherwise the
  // result is "chatThread_0".
  std::string CacheIdentifier() const { return "chatThread_" + std::to_string(ChatThreadId); }
  void Describe(Fields& f);
};

namespace ChatRequests {

// Needs no fields of its own, so it uses the Describe it inherits.
struct RequestAllMyChatThreads : CacheableRequest<CacheableChatThreadOverviewList> {
  static constexpr APIAttribute kApi{
      .Uri = "chatthread/getAllMyChatThreads", .QueueId = "chatthread", .AllowDuplicate = false};
};

struct RequestGetChatThread : CacheableRequest<CacheableChatThread> {
  static constexpr APIAttribute kApi{.Uri = "chatthread/getChatThread", .QueueId = "chatthread"};
  std::int64_t ChatThreadId = 0;
  void Describe(Fields& f);
};

struct RequestStartNewChatThread : CacheableRequest<CacheableChatThread> {
  static constexpr APIAttribute kApi{.Uri = "chatthread/startNewChatThread",
                                     .QueueId = "chatthread"};
  std::string Message;
  std::vector<std::int64_t> RecipientUserIds;
  bool TryFindExistingThread = false;
  bool System = false;
  void Describe(Fields& f);
};

struct RequestSendMessageToThread : CacheableRequest<CacheableChatThread> {
  static constexpr APIAttribute kApi{.Uri = "chatthread/sendMessageToThread",
                                     .QueueId = "chatthread"};
  std::int64_t ChatThreadId = 0;
  std::string Message;
  bool System = false;
  void Describe(Fields& f);
};

// Answers with a bare Response, so a held copy of the thread is not renewed by this answer.
struct RequestMarkThreadAsRead : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "chatthread/markThreadAsRead", .QueueId = "chatthread"};
  std::int64_t ChatThreadId = 0;
  void Describe(Fields& f);
};

}  // namespace ChatRequests

}  // namespace tessary::orbell
