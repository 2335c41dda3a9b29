// Puts chat before screens: an overview with one model per conversation, and a model for a thread
// or for the direct conversation with one player, kept current from the chat system's events.
// Three actions open the chat with a player, send a message and report a conversation.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/chat/chat_system.h"
#include "framework/quenby/navigation/screen_identity.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

// One message as a screen binds it. UpdateModel refills an existing object by its position in the
// list, so a holder must not take it for one fixed message.
class ChatMessageModel final : public Model {
 public:
  Observable<Player> Sender{*this, "Sender"};
  Observable<std::shared_ptr<PlayerModelBase>> SenderModel{*this, "SenderModel"};
  Observable<std::string> Message{*this, "Message"};
  Observable<DateTime> SentAt{*this, "SentAt"};
  Observable<bool> WasSentByMe{*this, "WasSentByMe"};
};

class ChatConversationModel final : public Model {
 public:
  using MessageModels = std::vector<std::shared_ptr<ChatMessageModel>>;

  ChatConversationModel(std::optional<std::int64_t> otherPlayerId, const ChatConfig* config)
      : OtherPlayerId(otherPlayerId), _config(config) {}

  // Replaces the conversation and the player models each time, but leaves Messages untouched when
  // the count and the last message match what is shown.
  void UpdateModel(const ChatConversation& conversation);

  Observable<ChatConversation> Conversation{*this, "Conversation"};
  Observable<MessageModels> Messages{*this, "Messages"};
  // The first participant who is not me, so in a group just one of several; null when there is
  // nobody else.
  Observable<std::shared_ptr<PlayerModelBase>> OpponentModel{*this, "OpponentModel"};
  // Built apart from the participants' models, so it is not the object that my own messages carry
  // as SenderModel.
  Observable<std::shared_ptr<PlayerModelBase>> MeModel{*this, "MeModel"};
  // The player a direct conversation's model was made for; none for a thread's.
  const std::optional<std::int64_t> OtherPlayerId;

 private:
  // Never returns null: a plain PlayerModel stands in when the config gives none.
  std::shared_ptr<PlayerModelBase> ModelOf(const Player& player) const;
  bool MessagesUpToDate(const ChatConversation& conversation) const;

  // Not owned and may be null; otherwise it has to outlive the model.
  const ChatConfig* _config;
};

class ChatOverviewModel final : public Model {
 public:
  // Holds the same objects as the service's thread cache. RefreshAll replaces the list as a whole,
  // in the order the system gives.
  Observable<std::vector<std::shared_ptr<ChatConversationModel>>> Conversations{*this,
                                                                                "Conversations"};
};

class ChatService final : public DataService<> {
 public:
  void Inject(Container& container) override;
  // Refreshes every model first.
  ModelPtr GetModel() override;
  // Hands out the overview as it stands, without the refresh that GetModel does.
  const std::shared_ptr<ChatOverviewModel>& Model() const { return _model; }

  std::shared_ptr<ChatConversationModel> GetChatConversationModel(vantor::ChatThreadId id);
  // Works without a thread too: the model then shows a new, empty conversation with that player.
  std::shared_ptr<ChatConversationModel> GetChatConversationModelWith(std::int64_t playerId);
  std::shared_ptr<ChatConversationModel> GetChatConversationModelWith(const Player& player) {
    return GetChatConversationModelWith(player.UserId);
  }
  void SendChatMessage(const ChatConversation& conversation, std::string text);
  void ReportChatConversation(const ChatConversation& conversation, std::int64_t reportedUserId);

  // Sets both without a scope.
  void TestSetup(IChatSystem& chatSystem, ChatConfig* config);

 private:
  void Initialize() override;
  void RefreshAll();
  // Updates models that already exist and creates none; a conversation without a thread id is
  // ignored.
  void RefreshConversation(const ChatConversation& conversation);
  std::shared_ptr<ChatConversationModel> ThreadModel(vantor::ChatThreadId id);
  std::shared_ptr<ChatConversationModel> PersonModel(std::int64_t playerId);

  IChatSystem* _system = nullptr;
  ChatConfig* _config = nullptr;
  std::shared_ptr<ChatOverviewModel> _model = std::make_shared<ChatOverviewModel>();
  // Keyed by the other player's user id. A direct thread can have a second model in the cache
  // below, so both need each update.
  std::map<std::int64_t, std::shared_ptr<ChatConversationModel>> _personModelsCache;
  std::map<vantor::ChatThreadId, std::shared_ptr<ChatConversationModel>> _conversationModelsCache;
};

class OpenChatLayerAction final : public ControllerAction<> {
 public:
  void SetupPorts(ActionPortBuilder& ports) override;
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::shared_ptr<ChatService> _chatService;
  Input<std::int64_t> _userId;
  Input<Handle<ScreenLayer>> _screenLayer;
  Input<std::shared_ptr<ScreenIdentity>> _screenIdentity;
};

class SendChatMessageAction final : public ControllerAction<> {
 public:
  void SetupPorts(ActionPortBuilder& ports) override;
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::shared_ptr<ChatService> _chatService;
  // Passed whole, since its status, thread id and participants decide between sending into a
  // thread and starting one.
  Input<ChatConversation> _conversation;
  Input<std::string> _message;
};

class ReportChatAction final : public ControllerAction<> {
 public:
  void SetupPorts(ActionPortBuilder& ports) override;
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::shared_ptr<ChatService> _chatService;
  Input<ChatConversation> _conversation;
  Input<std::int64_t> _reportedUserId;
};

}  // namespace tessary::quenby
