// One conversation. What the player sends shows at once, until the server's next copy replaces it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/chat_records.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

using ChatThreadId = std::int64_t;

struct ChatMessage {
  static constexpr std::int64_t kSystemSender = -1;

  std::string Message;
  std::int64_t SenderUserId = 0;
  std::int64_t Timestamp = 0;  // Milliseconds since 1970.
  bool Seen = true;
};

struct StartNewChatParameter {
  std::vector<std::int64_t> Recipients;
  std::optional<std::string> FirstMessage;
  bool FirstMessageAsSystemMessage = false;
  bool TryFindExistingChatThread = false;
  std::string Type;
};

std::optional<orbell::CacheableChatThread> HeldCopyOf(orbell::OrbellCache& cache, ChatThreadId id);

class ChatThread final : public VantorRequests {
 public:
  ChatThread(const VantorMethodsParams& params, std::optional<ChatThreadId> id, std::string type,
             std::vector<std::int64_t> participants);

  // Has the server create this thread, which has no id yet. If that fails, so do its sends.
  Task<> Start(StartNewChatParameter parameter);
  void Update(const orbell::CacheableChatThread& copy);
  Task<> Refresh();

  // Ends once the server has created the thread, or fails as that did.
  Task<> Created() const { return _created; }
  // Waits for the thread's id if it has none yet.
  Task<> SendMessage(std::string text, bool system = false);
  Task<> SendSystemMessage(std::string text) { return SendMessage(std::move(text), true); }
  Task<> MarkAsRead();
  // Those after the last one that was seen.
  int GetUnreadMessages() const;

  std::optional<ChatThreadId> Id;
  const std::string Type;
  std::vector<std::int64_t> Participants;
  std::vector<ChatMessage> Messages;  // Oldest first.
  std::int64_t LastUpdated = 0;
  Event<ChatThread&> OnUpdate;

 private:
  void Predict(std::string text, bool system);
  void Apply(const orbell::CacheableChatThread& copy);
  void ApplyThroughCache(orbell::CacheableChatThread answer);

  orbell::OrbellCache& _cache;
  Promise<> _created;
};

}  // namespace tessary::vantor
