/*
 * Holds one conversation and swaps its messages for the server's copy whenever one is applied.
 * Start, Refresh and SendMessage end in Apply, which fills the fields, sets a missing Id and only
 * then resolves _created. That promise lets messages sent before the thread exists wait for the
 * Id. Refreshes and sends pass their answers through the cache first.
 */
#include "backend/services/chat/chat_thread.h"

#include <algorithm>

#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/support/utils.h"

namespace tessary::vantor {

using namespace orbell::ChatRequests;
using orbell::CacheableChatThread;

std::optional<CacheableChatThread> HeldCopyOf(orbell::OrbellCache& cache, ChatThreadId id) {
  return cache.GetCacheEntry<CacheableChatThread>(
      CacheableChatThread{.ChatThreadId = id}.CacheIdentifier());
}

ChatThread::ChatThread(const VantorMethodsParams& params, std::optional<ChatThreadId> id,
                       std::string type, std::vector<std::int64_t> participants)
    : VantorRequests(params.QueueExecutor, params.Utils),
      Id(id),
      Type(std::move(type)),
      Participants(std::move(participants)),
      _cache(params.OrbellCache) {
  // A thread given an id exists on the server already, so its sends need not wait.
  if (Id) _created.Resolve();
}

Task<> ChatThread::Start(StartNewChatParameter parameter) {
  if (parameter.FirstMessage)
    Predict(*parameter.FirstMessage, parameter.FirstMessageAsSystemMessage);
  try {
    Update(co_await Send(
        RequestStartNewChatThread{.Message = parameter.FirstMessage.value_or(""),
                                  .RecipientUserIds = parameter.Recipients,
                                  .TryFindExistingThread = parameter.TryFindExistingChatThread,
                                  .System = parameter.FirstMessageAsSystemMessage}));
  } catch (...) {
    // Comes before the rejection, since perhaps nobody awaits _created. The rejection reaches the
    // waiting sends, the rethrow the caller of Start.
    _created.IgnoreFailure();
    _created.Reject(std::current_exception());
    throw;
  }
}

void ChatThread::Update(const CacheableChatThread& copy) {
  Apply(copy);
  OnUpdate.Raise(*this);
}

Task<> ChatThread::Refresh() {
  if (!Id) co_return;
  RequestGetChatThread request{.ChatThreadId = *Id};
  request.CopyCacheKeys(HeldCopyOf(_cache, *Id));
  ApplyThroughCache(co_await Send(std::move(request)));
}

Task<> ChatThread::SendMessage(std::string text, bool system) {
  Predict(text, system);
  // Id may be read only after this wait.
  co_await _created;
  ApplyThroughCache(co_await Send(
      RequestSendMessageToThread{.ChatThreadId = *Id, .Message = text, .System = system}));
}

Task<> ChatThread::MarkAsRead() {
  if (!Id) return {};
  for (ChatMessage& message : Messages) message.Seen = true;
  // The held copy is marked as well; otherwise a thread filled from the cache would show these
  // messages as unread again.
  if (auto held = HeldCopyOf(_cache, *Id)) {
    for (auto& message : held->Messages) message.SeenByRequestingUser = true;
    _cache.DoCache(std::move(*held));
  }
  OnUpdate.Raise(*this);
  return Send(RequestMarkThreadAsRead{.ChatThreadId = *Id});
}

int ChatThread::GetUnreadMessages() const {
  // Counts back from the newest message to the first seen one: seen, unseen, seen, unseen gives 1.
  // With none seen, the whole list counts.
  return static_cast<int>(
      std::ranges::find_if(Messages.rbegin(), Messages.rend(), &ChatMessage::Seen) -
      Messages.rbegin());
}

void ChatThread::Predict(std::string text, bool system) {
  // Seen keeps its default of true, so that a sent message does not count as unread.
  Messages.push_back({std::move(text), system ? ChatMessage::kSystemSender : _queueExecutor.UserId,
                      orbell::Utils::GetEpochTimestamp()});
}

void ChatThread::Apply(const CacheableChatThread& copy) {
  Participants = copy.Members;
  // Predicted messages go too, even those that the copy does not hold yet.
  Messages.clear();
  for (const auto& message : copy.Messages) {
    Messages.push_back(
        {message.Message, message.SenderUserId, message.Timestamp, message.SeenByRequestingUser});
  }
  LastUpdated = copy.LastUpdate;
  if (!Id) Id = copy.ChatThreadId;
  _created.Resolve();
}

void ChatThread::ApplyThroughCache(CacheableChatThread answer) {
  Apply(_cache.DoCache(std::move(answer)).value());
}

}  // namespace tessary::vantor
