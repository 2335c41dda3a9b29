// Chat threads, which only their members can read or write. Every message is its sender's: a client
// may ask to speak as the system, but only the server does, and no message of its own is stored
// here, so the flag is dropped and `is_system` stays 0.
#include <set>

#include <fmt/format.h>

#include "backend/connector/errors.h"
#include "backend/connector/records/chat_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/population.h"
#include "server/core/cacheable.h"

namespace tessary::server {
namespace {

using namespace orbell;
using namespace orbell::ChatRequests;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS chat_threads(id INTEGER PRIMARY KEY AUTOINCREMENT, last_update INTEGER);
  CREATE TABLE IF NOT EXISTS chat_members(
    thread_id INTEGER, user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
    last_read INTEGER DEFAULT 0, PRIMARY KEY(thread_id, user_id));
  CREATE TABLE IF NOT EXISTS chat_messages(
    id INTEGER PRIMARY KEY AUTOINCREMENT, thread_id INTEGER,
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, is_system INTEGER, text TEXT,
    sent_at INTEGER);
)";

constexpr std::size_t kLongestMessage = 2000;
constexpr int kMessagesAnswered = 200;
constexpr std::size_t kMostMembers = 50;

std::vector<std::int64_t> MembersOf(Call& call, std::int64_t threadId) {
  std::vector<std::int64_t> members;
  for (const Row& row : call.Db.Query(
           "SELECT user_id FROM chat_members WHERE thread_id = ? ORDER BY user_id", {threadId})) {
    members.push_back(row[0].Int());
  }
  return members;
}

std::vector<ChatThreadStripped> MyThreads(Call& call) {
  std::vector<ChatThreadStripped> threads;
  for (const Row& row : call.Db.Query("SELECT id, last_update FROM chat_threads JOIN chat_members "
                                      "ON thread_id = id WHERE user_id = ?",
                                      {call.UserId})) {
    threads.push_back({row[0].Int(), MembersOf(call, row[0].Int()), "", row[1].Int()});
  }
  return threads;
}

// Refuses anyone who is not a member.
std::int64_t LastRead(Call& call, std::int64_t threadId) {
  const auto lastRead =
      call.Db.QueryValue("SELECT last_read FROM chat_members WHERE thread_id = ? AND user_id = ?",
                         {threadId, call.UserId});
  return lastRead ? lastRead->Int()
                  : throw Refusal(ServerError::kEntityNotFound, "The player is in no such thread");
}

CacheableChatThread Read(Call& call, std::int64_t threadId) {
  const std::int64_t lastRead = LastRead(call, threadId);
  CacheableChatThread thread{
      .ChatThreadId = threadId,
      .LastUpdate =
          call.Db.QueryValue("SELECT last_update FROM chat_threads WHERE id = ?", {threadId})
              .value()
              .Int(),
      .Members = MembersOf(call, threadId)};
  for (const Row& row :
       call.Db.Query("SELECT * FROM (SELECT id, user_id, text, sent_at FROM chat_messages"
                     " WHERE thread_id = ? ORDER BY id DESC LIMIT ?) AS newest ORDER BY id",
                     {threadId, kMessagesAnswered})) {
    // A message that an older server stored as the system's came from a client all the same.
    const std::int64_t sender = row[1].Int();
    thread.Messages.push_back(
        {row[2].Text(), sender, row[3].Int(), sender == call.UserId || row[0].Int() <= lastRead});
  }
  return UnlessHeld(call, std::move(thread), {.ChatThreadId = threadId});
}

CacheableChatThread Say(Call& call, std::int64_t threadId, const std::string& text) {
  LastRead(call, threadId);
  if (text.size() > kLongestMessage) throw Refusal("bad request", "The message is too long");
  if (text.empty()) return Read(call, threadId);
  for (const std::int64_t member : MembersOf(call, threadId)) {
    if (member != call.UserId) RequireReachable(call, member);
  }

  const std::int64_t now = call.Now.ToUnixMilliseconds();
  call.Db.Execute(
      "INSERT INTO chat_messages(thread_id, user_id, is_system, text, sent_at) VALUES(?, ?, 0,"
      " ?, ?)",
      {threadId, call.UserId, text, now});
  // A player of the server's own population answers a player who writes to them alone.
  const std::vector<std::int64_t> members = MembersOf(call, threadId);
  if (members.size() == 2 && !ChatReplyOf(call.Db, call.UserId)) {
    const std::int64_t other = members[0] == call.UserId ? members[1] : members[0];
    if (const auto reply = ChatReplyOf(call.Db, other)) {
      call.Db.Execute(
          "INSERT INTO chat_messages(thread_id, user_id, is_system, text, sent_at) VALUES(?,"
          " ?, 0, ?, ?)",
          {threadId, other, *reply, now});
    }
  }
  // Always later than before: clients find stale copies by it.
  call.Db.Execute(
      "UPDATE chat_threads SET last_update = CASE WHEN last_update + 1 > ?1 THEN last_update + 1"
      " ELSE ?1 END WHERE id = ?2",
      {now, threadId});
  return Read(call, threadId);
}

CacheableChatThread Start(Call& call, const RequestStartNewChatThread& request) {
  std::set members(request.RecipientUserIds.begin(), request.RecipientUserIds.end());
  members.erase(call.UserId);
  if (members.size() + 1 > kMostMembers)
    throw Refusal("bad request", fmt::format("A thread has at most {} players", kMostMembers));
  for (const std::int64_t member : members) RequireReachable(call, member);
  members.insert(call.UserId);

  for (const ChatThreadStripped& thread : MyThreads(call)) {
    if (request.TryFindExistingThread && std::ranges::equal(thread.ThreadMemberUserIds, members)) {
      return Say(call, thread.ChatThreadId, request.Message);
    }
  }
  const auto threadId =
      call.Db
          .QueryValue("INSERT INTO chat_threads(last_update) VALUES(?) RETURNING id",
                      {call.Now.ToUnixMilliseconds()})
          .value()
          .Int();
  for (const std::int64_t member : members)
    call.Db.Execute("INSERT INTO chat_members VALUES(?, ?, 0)", {threadId, member});
  return Say(call, threadId, request.Message);
}

Response MarkAsRead(Call& call, const RequestMarkThreadAsRead& request) {
  call.Db.Execute(
      "UPDATE chat_members SET last_read = (SELECT COALESCE(MAX(id), 0) FROM chat_messages) WHERE "
      "thread_id = ? AND user_id = ?",
      {request.ChatThreadId, call.UserId});
  return {};
}

}  // namespace

void AddChat(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestStartNewChatThread>(Start);
  api.Route<RequestMarkThreadAsRead>(MarkAsRead);
  api.Route<RequestGetChatThread>(
      [](Call& call, const auto& request) { return Read(call, request.ChatThreadId); });
  api.Route<RequestSendMessageToThread>([](Call& call, const auto& request) {
    return Say(call, request.ChatThreadId, request.Message);
  });
  api.Route<RequestAllMyChatThreads>([](Call& call, const auto&) {
    return UnlessHeld(call,
                      CacheableChatThreadOverviewList{.ChatThreadsStripped = MyThreads(call)});
  });
}

}  // namespace tessary::server
