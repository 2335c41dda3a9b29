/*
 * Keeps the player's chat threads in two groups: a map of those with a server id and a list of
 * predicted ones that still wait for theirs. Server copies reach the map through an overview,
 * which drops unlisted threads and refreshes stale ones, through a single fetch, or through the
 * push observer. Confirm moves a predicted thread into the map once the server has created it.
 * OnLogin fills the map from the cache and starts the observer; Dispose undoes both.
 */
#include "backend/services/chat/chat_methods.h"

#include <algorithm>

#include "backend/connector/push/request_observable_handler.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/text/numbers.h"

namespace tessary::vantor {
namespace {

using namespace orbell;
using namespace orbell::ChatRequests;
using Overview = CacheableChatThreadOverviewList;

std::optional<Overview> HeldOverview(OrbellCache& cache) {
  return cache.GetCacheEntry<Overview>(Overview().CacheIdentifier());
}

// The thread id is the third part of the path; at() throws on a shorter one.
ChatThreadId IdIn(const ObservablePath& path) { return ParseNumber<ChatThreadId>(path.Path.at(2)); }

}  // namespace

int IChatMethods::GetUnreadMessages(const std::optional<std::string>& type) const {
  int unread = 0;
  for (const auto& thread : GetAllChatThreads()) {
    if (!type || thread->Type == type) unread += thread->GetUnreadMessages();
  }
  return unread;
}

std::vector<Handle<ChatThread>> IChatMethods::GetChatThreadsWithUser(std::int64_t userId) const {
  auto threads = GetAllChatThreads();
  std::erase_if(threads, [userId](const auto& thread) {
    return !std::ranges::count(thread->Participants, userId);
  });
  return threads;
}

void ChatMethods::ResumeAutomaticRefresh() {
  // No observer exists before login or after logout, and then there is nothing to pause or resume.
  if (_observer) _observer->Unpause();
}

void ChatMethods::PauseAutomaticRefresh() {
  if (_observer) _observer->Pause();
}

Task<Handle<ChatThread>> ChatMethods::GetChatThread(ChatThreadId id) {
  // A thread in the map is given as it is, without asking the server.
  if (_chatThreads.contains(id)) co_return _chatThreads.at(id).get();
  RequestGetChatThread request{.ChatThreadId = id};
  request.CopyCacheKeys(HeldCopyOf(_params.OrbellCache, id));
  co_return ApplyFetched(_params.OrbellCache.DoCache(co_await Send(std::move(request))).value());
}

std::vector<Handle<ChatThread>> ChatMethods::GetAllChatThreads() const {
  std::vector<Handle<ChatThread>> threads;
  for (const auto& [id, thread] : _chatThreads) threads.emplace_back(*thread);
  for (const auto& thread : _predictedChatThreads) threads.emplace_back(*thread);
  return threads;
}

Task<> ChatMethods::RefreshAll() {
  RequestAllMyChatThreads request;
  request.CopyCacheKeys(HeldOverview(_params.OrbellCache));
  ApplyOverview(_params.OrbellCache.DoCache(co_await Send(std::move(request))), true);
}

ChatThread& ChatMethods::StartNewChatThread(StartNewChatParameter parameter) {
  ChatThread& thread = *_predictedChatThreads.emplace_back(
      MakeOwned<ChatThread>(_params, std::nullopt, parameter.Type, parameter.Recipients));
  Confirm(thread, std::move(parameter)).Forget();
  OnIndvidualChatThreadUpdated.Raise(thread);
  return thread;
}

void ChatMethods::OnLogin(const LoginResult&) {
  OrbellCache& cache = _params.OrbellCache;
  // The held overview comes first, so that the known threads are listed without waiting for the
  // server; false keeps them from being announced as new.
  if (const auto held = HeldOverview(cache)) ApplyOverview(held, false);
  if (_settings.RefreshAtLogin) RefreshAll().IgnoreFailure();

  _observer = MakeOwned<CachedRequestObservableHandler<RequestGetChatThread>>(
      _queueExecutor, cache, _params.ClientPushHandler, ChatThreadObservablePath(),
      [](const ObservablePath& path) { return RequestGetChatThread{.ChatThreadId = IdIn(path)}; },
      [this](const ObservablePath&, const std::optional<CacheableChatThread>& copy) {
        if (copy) ApplyFetched(*copy);
      },
      [&cache](const ObservablePath& path) { return HeldCopyOf(cache, IdIn(path)); },
      _settings.AutomaticRefreshInterval, &_params.MotorEventsProvider);
}

void ChatMethods::Dispose() {
  _chatThreads.clear();
  _predictedChatThreads.clear();
  _observer.reset();
}

void ChatMethods::ApplyOverview(const std::optional<Overview>& overview, bool raiseThreadEvents) {
  // A missing overview counts as an empty list, which drops every thread in the map. Predicted
  // threads are not touched.
  const auto listed = overview.value_or(Overview()).ChatThreadsStripped;
  std::erase_if(_chatThreads, [&](const auto& known) {
    return !std::ranges::count(listed, known.first, &ChatThreadStripped::ChatThreadId);
  });

  std::vector<Task<>> refreshes;
  for (const ChatThreadStripped& stripped : listed) {
    const auto held = HeldCopyOf(_params.OrbellCache, stripped.ChatThreadId);
    Owned<ChatThread>& known = _chatThreads[stripped.ChatThreadId];
    const bool isNew = !known;
    if (isNew)
      known = MakeOwned<ChatThread>(_params, stripped.ChatThreadId, stripped.Type,
                                    stripped.ThreadMemberUserIds);

    ChatThread& thread = *known;
    if (isNew && held) thread.Update(*held);
    // Stale means no held copy or an older one: held at 100 and listed at 120 is refreshed, held
    // at 120 is not.
    if (!held || held->LastUpdate < stripped.LastUpdated) refreshes.push_back(thread.Refresh());
    if (isNew && raiseThreadEvents) OnIndvidualChatThreadUpdated.Raise(thread);
  }
  // With nothing stale, OnOverviewRefresh is not raised.
  if (!refreshes.empty()) AnnounceWhenDone(std::move(refreshes)).Forget();
}

// The vector is taken by value so that the tasks live through the suspensions. Catching each
// failure keeps one failing thread from holding back the rest or the event.
Task<> ChatMethods::AnnounceWhenDone(std::vector<Task<>> refreshes) {
  for (const Task<>& refresh : refreshes) co_await refresh.Catch(*this, [](std::exception_ptr) {});
  OnOverviewRefresh.Raise();
}

ChatThread& ChatMethods::ApplyFetched(const CacheableChatThread& copy) {
  Owned<ChatThread>& known = _chatThreads[copy.ChatThreadId];
  if (!known) known = MakeOwned<ChatThread>(_params, copy.ChatThreadId, copy.Type, copy.Members);
  ChatThread& thread = *known;
  thread.Update(copy);
  OnIndvidualChatThreadUpdated.Raise(thread);
  return thread;
}

Task<> ChatMethods::Confirm(Handle<ChatThread> thread, StartNewChatParameter parameter) {
  try {
    co_await thread->Start(std::move(parameter));
  } catch (const VantorRequestException& failure) {
    // After a failed request the thread stays among the predicted ones.
    co_return CoreLogger::LogException(failure, "Vantor");
  }
  // Found by address, as the predicted threads are listed without a key. Dispose may have emptied
  // the list during the wait; then there is nothing to move.
  const auto predicted =
      std::ranges::find(_predictedChatThreads, thread.Get(), &Owned<ChatThread>::get);
  if (predicted == _predictedChatThreads.end()) co_return;
  // Only the ownership moves; the thread object stays the one that StartNewChatThread returned.
  _chatThreads[thread->Id.value()] = std::move(*predicted);
  _predictedChatThreads.erase(predicted);
}

}  // namespace tessary::vantor
