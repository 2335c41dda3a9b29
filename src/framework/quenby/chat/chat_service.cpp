/*
 * Turns conversations from the chat system into observable models, and keeps the conversation
 * models themselves in place so that a screen can hold on to one. They live in two caches, one by
 * thread id and one by the other player's user id; the overview lists models from the thread
 * cache. Events, reads and sends all end in UpdateModel, first with the cached conversation and
 * again when the backend answers. _system must be set before Initialize subscribes to it.
 */
#include "framework/quenby/chat/chat_service.h"

#include "framework/quenby/navigation/navigation_service.h"

namespace tessary::quenby {

std::shared_ptr<PlayerModelBase> ChatConversationModel::ModelOf(const Player& player) const {
  std::shared_ptr<PlayerModelBase> model =
      _config && _config->PlayerModel ? _config->PlayerModel->InstantiateAs<PlayerModelBase>(player)
                                      : nullptr;
  // Covers a missing config, a config without PlayerModel and a descriptor that yields no such
  // model, so callers never get null.
  if (!model) {
    model = std::make_shared<PlayerModel>();
    model->UpdateModel(player);
  }
  return model;
}

bool ChatConversationModel::MessagesUpToDate(const ChatConversation& conversation) const {
  const MessageModels& shown = Messages();
  // Only the count and the last message are compared: with 3 shown and 3 in the conversation, an
  // equal last sender and text count as unchanged. The tests also make both back() calls valid.
  if (shown.empty() || shown.size() != conversation.Messages.size()) return false;
  const ChatMessage& last = conversation.Messages.back();
  return shown.back()->Sender() == last.Sender && shown.back()->Message() == last.Message;
}

void ChatConversationModel::UpdateModel(const ChatConversation& conversation) {
  Conversation = conversation;
  MeModel = ModelOf(conversation.Me);
  std::map<std::int64_t, std::shared_ptr<PlayerModelBase>> models;
  std::shared_ptr<PlayerModelBase> opponent;
  for (const Player& participant : conversation.Participants) {
    auto model = ModelOf(participant);
    // The first participant other than me becomes the opponent, in a group too. It must be copied
    // here, before the next line moves model into the map and leaves it null.
    if (!opponent && participant.UserId != conversation.Me.UserId) opponent = model;
    models.insert_or_assign(participant.UserId, std::move(model));
  }
  OpponentModel = opponent;
  if (MessagesUpToDate(conversation)) return;

  MessageModels messages;
  for (std::size_t i = 0; i < conversation.Messages.size(); ++i) {
    const ChatMessage& message = conversation.Messages[i];
    // Message models are reused by position: going from 3 messages to 5 refills the first three
    // and creates two, so a bound row keeps its model.
    auto model = i < Messages().size() ? Messages()[i] : std::make_shared<ChatMessageModel>();
    model->Message = message.Message;
    const auto sender = models.find(message.Sender.UserId);
    model->SenderModel = sender != models.end() ? sender->second : ModelOf(message.Sender);
    model->Sender = message.Sender;
    model->SentAt = message.SentAt;
    model->WasSentByMe = message.WasSentByMe;
    messages.push_back(std::move(model));
  }
  // Assigned last, because the loop still reads the old list through Messages().
  Messages = std::move(messages);
}

void ChatService::Inject(Container& container) { container.Fill(_system, _config); }

void ChatService::TestSetup(IChatSystem& chatSystem, ChatConfig* config) {
  _system = &chatSystem;
  _config = config;
  Initialize();
}

void ChatService::Initialize() {
  _system->OnRefreshAllChatConversations.Subscribe(*this, [this] { RefreshAll(); });
  _system->OnRefreshChatConversation.Subscribe(
      *this, [this](const ChatConversation& conversation) { RefreshConversation(conversation); });
}

ModelPtr ChatService::GetModel() {
  RefreshAll();
  return _model;
}

std::shared_ptr<ChatConversationModel> ChatService::ThreadModel(vantor::ChatThreadId id) {
  // operator[] inserts a null pointer for a new id, and the reference lets the next line fill that
  // same entry. Later calls return the same object.
  auto& model = _conversationModelsCache[id];
  if (!model) model = std::make_shared<ChatConversationModel>(std::nullopt, _config);
  return model;
}

std::shared_ptr<ChatConversationModel> ChatService::PersonModel(std::int64_t playerId) {
  auto& model = _personModelsCache[playerId];
  if (!model) model = std::make_shared<ChatConversationModel>(playerId, _config);
  return model;
}

void ChatService::RefreshAll() {
  std::vector<std::shared_ptr<ChatConversationModel>> conversations;
  for (const ChatConversation& conversation : _system->GetAllChatConversations()) {
    // A thread without an id yet cannot be keyed in the cache, so it stays out of the overview
    // until a later refresh.
    if (!conversation.ChatThreadId) continue;
    auto model = ThreadModel(*conversation.ChatThreadId);
    model->UpdateModel(conversation);
    conversations.push_back(std::move(model));
  }
  _model->Conversations = std::move(conversations);
  // Person models are looked up again by player, not by thread id, so one made before any thread
  // existed picks up the thread once there is one.
  for (const auto& [playerId, model] : _personModelsCache)
    model->UpdateModel(_system->GetChatConversationWith(playerId));
}

void ChatService::RefreshConversation(const ChatConversation& conversation) {
  // The comparison below is between optionals, where none equals none. Without this return a new
  // conversation would match the first person model that has no thread either.
  if (!conversation.ChatThreadId) return;
  const auto sameThread = [&](const std::shared_ptr<ChatConversationModel>& model) {
    return model->Conversation().ChatThreadId == conversation.ChatThreadId;
  };
  for (const auto& [playerId, model] : _personModelsCache) {
    if (sameThread(model)) {
      model->UpdateModel(conversation);
      break;
    }
  }
  if (const auto thread = _conversationModelsCache.find(*conversation.ChatThreadId);
      thread != _conversationModelsCache.end())
    thread->second->UpdateModel(conversation);
  for (const auto& model : _model->Conversations()) {
    if (sameThread(model)) {
      model->UpdateModel(conversation);
      break;
    }
  }
}

std::shared_ptr<ChatConversationModel> ChatService::GetChatConversationModel(
    vantor::ChatThreadId id) {
  // Created before the read so that RefreshConversation finds it in the thread cache, for the
  // cached conversation and for the fetched one. A failed fetch leaves the cached state in place.
  auto model = ThreadModel(id);
  const CachedResultValue<ChatConversation> read = _system->GetChatConversation(id);
  if (read.CachedResult) RefreshConversation(*read.CachedResult);
  read.Result
      .Then(*this,
            [this](const ChatConversation& conversation) { RefreshConversation(conversation); })
      .IgnoreFailure();
  return model;
}

std::shared_ptr<ChatConversationModel> ChatService::GetChatConversationModelWith(
    std::int64_t playerId) {
  const ChatConversation conversation = _system->GetChatConversationWith(playerId);
  auto model = PersonModel(playerId);
  // Updated directly, because the model may still hold no thread id or another one, and
  // RefreshConversation matches by the id it holds.
  model->UpdateModel(conversation);
  RefreshConversation(conversation);
  return model;
}

void ChatService::SendChatMessage(const ChatConversation& conversation, std::string text) {
  const CachedResultValue<ChatConversation> sent =
      _system->SendMessage(conversation, std::move(text));
  const bool direct = conversation.Type == ConversationType::Direct;
  // Set for a direct conversation alone. With me as 3 and participants 3 and 42 it becomes 42; a
  // group leaves it empty, and RefreshConversation then does all the updating.
  std::optional<std::int64_t> other;
  if (direct) {
    const std::vector<Player> others = conversation.GetOtherParticipants();
    if (!others.empty()) other = others.front().UserId;
  }
  // On a first message the person model holds no thread id yet, so matching by thread would miss
  // it.
  if (other && sent.CachedResult) PersonModel(*other)->UpdateModel(*sent.CachedResult);
  if (sent.CachedResult) RefreshConversation(*sent.CachedResult);
  sent.Result
      .Then(*this,
            [this, other](const ChatConversation& confirmed) {
              if (other) PersonModel(*other)->UpdateModel(confirmed);
              RefreshConversation(confirmed);
            })
      .IgnoreFailure();
}

void ChatService::ReportChatConversation(const ChatConversation& conversation,
                                         std::int64_t reportedUserId) {
  _system->ReportChatConversation(conversation, reportedUserId);
}

void OpenChatLayerAction::SetupPorts(ActionPortBuilder& ports) {
  _userId = ports.CreateInput<std::int64_t>("UserId");
  _screenLayer = ports.CreateInput<Handle<ScreenLayer>>("Screen Layer");
  _screenIdentity = ports.CreateInput<std::shared_ptr<ScreenIdentity>>("Screen Identity");
}

void OpenChatLayerAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ChatService", _chatService);
}

Task<> OpenChatLayerAction::Execute(Context /*context*/) {
  const auto model = _chatService->GetChatConversationModelWith(_userId.Value());
  const std::shared_ptr<ScreenIdentity> screen = _screenIdentity.Value();
  // The task of adding the layer is not awaited, so the action ends at once. The local screen
  // keeps the identity alive while its raw pointer is passed.
  DefaultService<NavigationService>()
      .System()
      .AddScreenLayer(_screenLayer.Value(), screen.get(), model)
      .Forget();
  return {};
}

void SendChatMessageAction::SetupPorts(ActionPortBuilder& ports) {
  _conversation = ports.CreateInput<ChatConversation>("Chat Conversation");
  _message = ports.CreateInput<std::string>("Message");
}

void SendChatMessageAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ChatService", _chatService);
}

Task<> SendChatMessageAction::Execute(Context /*context*/) {
  _chatService->SendChatMessage(_conversation.Value(), _message.Value());
  return {};
}

void ReportChatAction::SetupPorts(ActionPortBuilder& ports) {
  _conversation = ports.CreateInput<ChatConversation>("Chat Conversation");
  _reportedUserId = ports.CreateInput<std::int64_t>("Reported UserId");
}

void ReportChatAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ChatService", _chatService);
}

Task<> ReportChatAction::Execute(Context /*context*/) {
  _chatService->ReportChatConversation(_conversation.Value(), _reportedUserId.Value());
  return {};
}

}  // namespace tessary::quenby
