// The backend's chat threads as conversations between players: sending into a thread or starting
// one with a first message, reporting someone, and word of changes for the screens. It also tells
// for any player whether that player blocks chat with the current one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/chat/chat_thread.h"
#include "framework/quenby/models/model_descriptor.h"
#include "framework/quenby/players/players_system.h"

namespace tessary::vantor {
class IChatMethods;
}  // namespace tessary::vantor

namespace tessary::quenby {

class ChatConfig final : public Asset {
 public:
  bool Enabled = false;
  // The model that the chat screens make for each participant.
  std::shared_ptr<ModelDescriptor> PlayerModel;

  void Describe(Fields& f) override;
};

enum class ConversationStatus { Existing = 0, New = 1 };
enum class ConversationType { Direct = 0, Group = 1 };

struct ChatMessage {
  Player Sender;
  DateTime SentAt;  // local time
  std::string Message;
  bool Seen = false;
  bool WasSentByMe = false;
};

struct ChatConversation {
  // None for a new conversation, and for a thread that the backend has not confirmed yet.
  std::optional<vantor::ChatThreadId> ChatThreadId;
  Player Me;
  std::vector<Player> Participants;  // the current player among them
  std::vector<ChatMessage> Messages;
  ConversationStatus Status = ConversationStatus::New;
  ConversationType Type = ConversationType::Direct;

  std::vector<Player> GetOtherParticipants() const;
};

class IChatSystem {
 public:
  virtual ~IChatSystem() = default;

  virtual std::vector<ChatConversation> GetAllChatConversations() = 0;
  // The threads with that player that have no one else.
  virtual std::vector<ChatConversation> GetAllChatConversationsWith(std::int64_t playerId) = 0;
  // The thread must be among the chat module's.
  virtual CachedResultValue<ChatConversation> GetChatConversation(vantor::ChatThreadId id) = 0;
  // Starts a thread when the conversation has none.
  virtual CachedResultValue<ChatConversation> SendMessage(ChatConversation conversation,
                                                          std::string message) = 0;
  // The latest direct thread with that player, else a new empty conversation.
  virtual ChatConversation GetChatConversationWith(std::int64_t playerId) = 0;
  virtual void ReportChatConversation(const ChatConversation& conversation,
                                      std::int64_t reportedUserId) = 0;

  // The list of conversations should be read again.
  Event<> OnRefreshAllChatConversations;
  Event<ChatConversation> OnRefreshChatConversation;
};

class ChatSystem final : public IChatSystem, public Owner {
 public:
  ChatSystem(vantor::IChatMethods& chatMethods, vantor::IUserMethods& userMethods,
             IPlayersSystem& playersSystem, IPlayerAugmentor& playerAugmentor, ChatConfig* config);

  std::vector<ChatConversation> GetAllChatConversations() override;
  std::vector<ChatConversation> GetAllChatConversationsWith(std::int64_t playerId) override;
  CachedResultValue<ChatConversation> GetChatConversation(vantor::ChatThreadId id) override;
  CachedResultValue<ChatConversation> SendMessage(ChatConversation conversation,
                                                  std::string message) override;
  ChatConversation GetChatConversationWith(std::int64_t playerId) override;
  void ReportChatConversation(const ChatConversation& conversation,
                              std::int64_t reportedUserId) override;

  // Whether a player's public settings turn chat off.
  static bool IsChatDisabled(const std::string& publicReadWriteState);

 private:
  ChatConversation Build(vantor::ChatThread& thread);
  std::vector<Player> PlayersOf(const std::vector<std::int64_t>& userIds);
  Player Me();
  Handle<vantor::ChatThread> CachedThread(vantor::ChatThreadId id) const;
  CachedResultValue<ChatConversation> Read(vantor::ChatThread& thread);
  void OnThreadUpdated(vantor::ChatThread& thread);
  void ResolveStarted(const vantor::ChatThread& thread, const ChatConversation& conversation);

  vantor::IChatMethods& _chatMethods;
  vantor::IUserMethods& _userMethods;
  IPlayersSystem& _playersSystem;
  std::map<const vantor::ChatThread*, Promise<ChatConversation>> _newChatPromiseCache;
};

// The "chatBlocked" property: true for a player who blocks the current one or turns chat off.
class ChatBlockedHandler final : public IPlayerPropertyHandler {
 public:
  struct PublicChatSetting {
    std::optional<int> ChatPermissionLevel;
    std::optional<bool> ChatDisabled;

    void Describe(Fields& f);
  };

  explicit ChatBlockedHandler(vantor::IUserMethods& userMethods) : _userMethods(userMethods) {}

  bool ShouldAlwaysRefresh() const override { return true; }
  const std::string& Name() const override { return _name; }
  CachedResultValue<PropertyValues> LoadProperty(const std::vector<vantor::CorePlayerData>& players,
                                                 FetchPolicy fetchPolicy) override;

 private:
  vantor::IUserMethods& _userMethods;
  std::string _name = "chatBlocked";
};

}  // namespace tessary::quenby
