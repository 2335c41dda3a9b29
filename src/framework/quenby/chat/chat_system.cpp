/*
 * Builds conversations for the screens from the chat module's threads, and sends, starts and
 * reports them. Reads by id and sends give one conversation at once from what is cached and a
 * second when the backend answers; Build makes both. A thread just started is tracked by its
 * address in _newChatPromiseCache until an update or a failure settles its promise. Thread
 * updates, overview refreshes and newly found players go out as the two events, whose handlers may
 * call straight back into Build.
 */
#include "framework/quenby/chat/chat_system.h"

#include <algorithm>

#include "backend/services/chat/chat_methods.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::quenby {

void ChatConfig::Describe(Fields& f) { f("Enabled", Enabled)("PlayerModel", PlayerModel); }

void ChatBlockedHandler::PublicChatSetting::Describe(Fields& f) {
  f("ChatPermissionLevel", ChatPermissionLevel)("ChatDisabled", ChatDisabled);
}

std::vector<Player> ChatConversation::GetOtherParticipants() const {
  std::vector<Player> others;
  for (const Player& player : Participants) {
    if (player.UserId != Me.UserId) others.push_back(player);
  }
  return others;
}

// Anything that cannot be read as settings, be it empty, malformed or not an object, counts as
// chat allowed.
bool ChatSystem::IsChatDisabled(const std::string& publicReadWriteState) {
  if (publicReadWriteState.empty()) return false;
  ChatBlockedHandler::PublicChatSetting setting;
  try {
    const Json json = ParseJson(publicReadWriteState);
    if (!json.is_object()) return false;
    setting = FromJson<ChatBlockedHandler::PublicChatSetting>(json);
  } catch (const std::exception&) {
    return false;
  }
  // An explicit ChatDisabled wins over the level: false with level 0 gives false, while level 0
  // alone gives true. Neither field set gives false.
  if (setting.ChatDisabled) return *setting.ChatDisabled;
  return setting.ChatPermissionLevel && *setting.ChatPermissionLevel == 0;
}

CachedResultValue<PropertyValues> ChatBlockedHandler::LoadProperty(
    const std::vector<vantor::CorePlayerData>& players, FetchPolicy /*fetchPolicy*/) {
  const std::int64_t me = _userMethods.GetUserId();
  PropertyValues values;
  for (const auto& player : players) {
    values.emplace_back(std::ranges::find(player.BlockedUsers, me) != player.BlockedUsers.end() ||
                        ChatSystem::IsChatDisabled(player.PublicClientReadWriteState));
  }
  return CachedResultValue(values);
}

ChatSystem::ChatSystem(vantor::IChatMethods& chatMethods, vantor::IUserMethods& userMethods,
                       IPlayersSystem& playersSystem, IPlayerAugmentor& playerAugmentor,
                       ChatConfig* config)
    : _chatMethods(chatMethods), _userMethods(userMethods), _playersSystem(playersSystem) {
  // With chat off or no config, no property handler is registered and the backend's events are not
  // followed.
  if (!config || !config->Enabled) return;
  playerAugmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::Default,
                                                std::make_shared<ChatBlockedHandler>(userMethods));
  _chatMethods.OnIndvidualChatThreadUpdated.Subscribe(
      *this, [this](vantor::ChatThread& thread) { OnThreadUpdated(thread); });
  _chatMethods.OnOverviewRefresh.Subscribe(*this,
                                           [this] { OnRefreshAllChatConversations.Raise(); });
}

Player ChatSystem::Me() {
  // Relies on the players system to give a player at once, before any fetch has finished.
  return *_playersSystem.GetPlayer(_userMethods.GetUserId(), {}, FetchPolicy::FetchOnCacheMiss)
              .CachedResult;
}

std::vector<Player> ChatSystem::PlayersOf(const std::vector<std::int64_t>& userIds) {
  CachedResultValue<std::vector<Player>> players =
      _playersSystem.GetPlayers(userIds, {}, FetchPolicy::FetchOnCacheMiss);
  // Fetched players differ from the cached ones: the screens build again with them. One that the
  // backend does not know either would be asked for again at every build, so it alone is no news.
  if (players.Result.IsPending()) {
    std::vector<std::int64_t> unknown;
    for (const Player& player : players.CachedResult.value_or(std::vector<Player>())) {
      if (player.IsUnknown) unknown.push_back(player.UserId);
    }
    players.Result
        .Then(*this,
              [this, unknown](const std::vector<Player>& fetched) {
                // Suppose 7 is known and 9 is not. If the fetch brings 9 as known, the event is
                // raised; if 9 stays unknown, nothing is raised and no rebuild asks for it again.
                const bool found = std::ranges::any_of(fetched, [&](const Player& player) {
                  return !player.IsUnknown &&
                         std::ranges::find(unknown, player.UserId) != unknown.end();
                });
                if (found) OnRefreshAllChatConversations.Raise();
              })
        .IgnoreFailure();
  }
  return players.CachedResult.value_or(std::vector<Player>());
}

ChatConversation ChatSystem::Build(vantor::ChatThread& thread) {
  const std::int64_t me = _userMethods.GetUserId();
  if (std::ranges::find(thread.Participants, me) == thread.Participants.end())
    thread.Participants.push_back(me);

  ChatConversation conversation;
  conversation.Participants = PlayersOf(thread.Participants);
  conversation.Me = Me();
  conversation.Status = ConversationStatus::Existing;
  conversation.Type =
      conversation.Participants.size() == 2 ? ConversationType::Direct : ConversationType::Group;
  conversation.ChatThreadId = thread.Id;

  // Starts with the participants and takes in other senders as they turn up, so each is looked up
  // once per build however many messages they wrote.
  std::map<std::int64_t, Player> senders;
  for (const Player& player : conversation.Participants)
    senders.insert_or_assign(player.UserId, player);
  for (const vantor::ChatMessage& message : thread.Messages) {
    auto sender = senders.find(message.SenderUserId);
    if (sender == senders.end()) {
      sender = senders
                   .emplace(message.SenderUserId,
                            *_playersSystem
                                 .GetPlayer(message.SenderUserId, {}, FetchPolicy::FetchOnCacheMiss)
                                 .CachedResult)
                   .first;
    }
    conversation.Messages.push_back(
        {.Sender = sender->second,
         .SentAt = DateTime::FromUnixMilliseconds(message.Timestamp).ToLocalTime(),
         .Message = message.Message,
         .Seen = message.Seen,
         .WasSentByMe = message.SenderUserId == me});
  }
  return conversation;
}

std::vector<ChatConversation> ChatSystem::GetAllChatConversations() {
  std::vector<ChatConversation> conversations;
  for (const Handle<vantor::ChatThread>& thread : _chatMethods.GetAllChatThreads())
    conversations.push_back(Build(*thread));
  return conversations;
}

std::vector<ChatConversation> ChatSystem::GetAllChatConversationsWith(std::int64_t playerId) {
  std::vector<ChatConversation> conversations;
  for (const Handle<vantor::ChatThread>& thread : _chatMethods.GetChatThreadsWithUser(playerId)) {
    // Two participants leave room for me and that player only; a larger group that includes the
    // player is passed over.
    if (thread->Participants.size() == 2) conversations.push_back(Build(*thread));
  }
  return conversations;
}

Handle<vantor::ChatThread> ChatSystem::CachedThread(vantor::ChatThreadId id) const {
  for (const Handle<vantor::ChatThread>& thread : _chatMethods.GetAllChatThreads()) {
    // A thread without an id yet equals no id, so it is never found here.
    if (thread->Id == id) return thread;
  }
  return {};
}

CachedResultValue<ChatConversation> ChatSystem::GetChatConversation(vantor::ChatThreadId id) {
  const Handle<vantor::ChatThread> cached = CachedThread(id);
  if (!cached) throw std::invalid_argument("The chat module holds no such thread");
  return {Build(*cached),
          _chatMethods.GetChatThread(id).Then(
              *this, [this](const Handle<vantor::ChatThread>& thread) { return Build(*thread); })};
}

CachedResultValue<ChatConversation> ChatSystem::Read(vantor::ChatThread& thread) {
  ChatConversation built = Build(thread);
  // Without an id there is nothing to fetch by, so the cached build is the whole answer.
  if (!thread.Id) return CachedResultValue(built);
  return {built, _chatMethods.GetChatThread(*thread.Id)
                     .Then(*this, [this](const Handle<vantor::ChatThread>& fetched) {
                       return Build(*fetched);
                     })};
}

ChatConversation ChatSystem::GetChatConversationWith(std::int64_t playerId) {
  Handle<vantor::ChatThread> latest;
  for (const Handle<vantor::ChatThread>& thread : _chatMethods.GetChatThreadsWithUser(playerId)) {
    // The strict comparison keeps the first of equals: for times 10, 30 and 30 the second thread
    // is taken.
    if (thread->Participants.size() == 2 && (!latest || thread->LastUpdated > latest->LastUpdated))
      latest = thread;
  }
  if (latest) return *Read(*latest).CachedResult;

  ChatConversation conversation;
  // Both ids are needed although no thread exists: SendMessage later takes its recipients from
  // Participants.
  conversation.Participants = PlayersOf({_userMethods.GetUserId(), playerId});
  conversation.Me = Me();
  conversation.Status = ConversationStatus::New;
  conversation.Type = ConversationType::Direct;
  return conversation;
}

CachedResultValue<ChatConversation> ChatSystem::SendMessage(ChatConversation conversation,
                                                            std::string message) {
  // An existing conversation can still lack an id, and its thread can be absent from the module's
  // list. Both cases go on to the start path below, which sets TryFindExistingChatThread.
  if (conversation.Status == ConversationStatus::Existing && conversation.ChatThreadId) {
    if (const Handle<vantor::ChatThread> thread = CachedThread(*conversation.ChatThreadId)) {
      const Task<> sent = thread->SendMessage(std::move(message));
      return {Build(*thread), sent.Then(*this, [this, thread] { return Build(*thread); })};
    }
  }

  vantor::StartNewChatParameter parameter{.FirstMessage = message,
                                          .TryFindExistingChatThread = true};
  for (const Player& player : conversation.Participants) {
    if (player.UserId != _userMethods.GetUserId()) parameter.Recipients.push_back(player.UserId);
  }
  vantor::ChatThread& thread = _chatMethods.StartNewChatThread(std::move(parameter));
  const Handle<vantor::ChatThread> started(thread);
  Promise<ChatConversation> confirmed(*this);
  // Keyed by address, because the thread may have no id until the backend confirms it.
  _newChatPromiseCache.insert_or_assign(&thread, confirmed);
  // This update and OnThreadUpdated may both try to settle the promise. Whichever comes first
  // removes the entry, and the other then finds none.
  thread.OnUpdate.Next(*this)
      .Then(*this,
            [this, started] {
              if (started) ResolveStarted(*started, Build(*started));
            })
      .IgnoreFailure();
  // A thread that the server refuses to start fails its promise instead of leaving it waiting.
  thread.Created()
      .Catch(*this,
             [this, key = &thread, confirmed](std::exception_ptr failure) {
               _newChatPromiseCache.erase(key);
               confirmed.Reject(failure);
             })
      .Forget();
  return {Build(thread), confirmed};
}

void ChatSystem::ResolveStarted(const vantor::ChatThread& thread,
                                const ChatConversation& conversation) {
  const auto pending = _newChatPromiseCache.find(&thread);
  if (pending == _newChatPromiseCache.end()) return;
  // Copied out and erased before resolving, so that a callback which changes the map or comes back
  // here finds the entry gone and cannot upset the iterator.
  const Promise<ChatConversation> promise = pending->second;
  _newChatPromiseCache.erase(pending);
  promise.Resolve(conversation);
}

void ChatSystem::OnThreadUpdated(vantor::ChatThread& thread) {
  const ChatConversation conversation = Build(thread);
  // The promise is resolved before the event is raised, both with the same build.
  ResolveStarted(thread, conversation);
  OnRefreshChatConversation.Raise(conversation);
}

void ChatSystem::ReportChatConversation(const ChatConversation& conversation,
                                        std::int64_t reportedUserId) {
  // A conversation without a thread id is reported with id 0, and a failed report is dropped
  // silently.
  _userMethods
      .ReportUserRequest(
          "", reportedUserId,
          orbell::ReportContext::CreateChatReport(conversation.ChatThreadId.value_or(0)))
      .IgnoreFailure();
}

}  // namespace tessary::quenby
