// The server's push messages: drops repeats, reads each into its record and calls its listeners.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/push/observable_path.h"
#include "platform/core/container/type_id.h"
#include "platform/core/data/fields.h"
#include "platform/core/lifetime/owner.h"

namespace tessary::orbell {

struct ClientPushMessage {
  std::string Type;

  std::string ToString() const { return "ClientPushMessage{Type=" + Type + "}"; }
  void Describe(Fields& f) { f("type", Type); }
};

// The data at a path has changed.
struct NotifyObservableMessage : ClientPushMessage {
  static constexpr std::string_view kType = "NOTIFY_OBSERVABLE";

  std::string ObservablePathAsString;

  orbell::ObservablePath ObservablePath() const;
  void Describe(Fields& f);
};

class ClientPushHandler {
 public:
  // An owner has at most one listener per message type, which ends with it.
  template <std::derived_from<ClientPushMessage> T>
  void RegisterListener(const Owner& owner, std::function<void(const T&)> listener) {
    Register(TypeIdOf<T>(), owner,
             [listener = std::move(listener)](const ClientPushMessage& message) {
               listener(static_cast<const T&>(message));
             });
  }
  template <std::derived_from<ClientPushMessage> T>
  void DeregisterListener(const Owner& owner) {
    Deregister(TypeIdOf<T>(), owner);
  }

  // Throws DataError for a payload that is not the type's record.
  void ProcessMessage(std::string_view type, const std::optional<std::string>& messageId,
                      std::string_view payload);
  // Whether the message was among the last hundred. From now on it is.
  bool IsDuplicate(const std::optional<std::string>& messageId, std::string_view payload);

 private:
  using MessageListener = std::function<void(const ClientPushMessage&)>;

  struct Listener {
    LifeSign Life;
    MessageListener Call;
  };

  void Register(TypeId type, const Owner& owner, MessageListener listener);
  void Deregister(TypeId type, const Owner& owner);
  std::vector<std::shared_ptr<Listener>>& ListenersOf(TypeId type);
  void Dispatch(TypeId type, const ClientPushMessage& message);

  std::map<TypeId, std::vector<std::shared_ptr<Listener>>> _listeners;
  std::deque<std::string> _recentIds;
};

// Picks the connector's messages out of the data messages of a push-messaging service.
class MessagingClientPushReceiver {
 public:
  explicit MessagingClientPushReceiver(ClientPushHandler& handler) : _handler(handler) {}

  void OnMessagingMessage(const std::map<std::string, std::string>& data,
                          const std::optional<std::string>& messageId);

 private:
  ClientPushHandler& _handler;
};

}  // namespace tessary::orbell
