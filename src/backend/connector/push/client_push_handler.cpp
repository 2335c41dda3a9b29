/*
 * Takes a push from the messaging service to the listeners registered for its type.
 * MessagingClientPushReceiver recognises the connector's messages by their keys and passes type,
 * id and payload to ProcessMessage, which drops repeats, parses the payload and dispatches the
 * record. Listeners are kept per type, each with its owner's life sign, and ListenersOf removes
 * the ended ones whenever it fetches a list.
 */
#include "backend/connector/push/client_push_handler.h"

#include <fmt/format.h>
#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cstdint>

#include "backend/connector/support/connector_log.h"
#include "platform/core/data/json.h"
#include "platform/core/text/strings.h"

namespace tessary::orbell {

namespace {

// Bounds both the memory and the linear search in IsDuplicate. An id is forgotten once a hundred
// newer ones have followed it.
constexpr std::size_t kRememberedIds = 100;

}  // namespace

ObservablePath NotifyObservableMessage::ObservablePath() const {
  return orbell::ObservablePath(Split(ObservablePathAsString, "/"));
}

void NotifyObservableMessage::Describe(Fields& f) {
  ClientPushMessage::Describe(f);
  f("observablePath", ObservablePathAsString);
}

void ClientPushHandler::ProcessMessage(std::string_view type,
                                       const std::optional<std::string>& messageId,
                                       std::string_view payload) {
  // The check also records the id, so a message whose type is unknown or whose payload cannot be
  // read still counts as seen, and its repeat is dropped here.
  if (IsDuplicate(messageId, payload)) {
    CoreLogger::LogError(fmt::format("duplicate callback with the same payload: {}", payload));
  } else if (type == NotifyObservableMessage::kType) {
    // The type id must belong to the class of the record: the wrapper made by RegisterListener
    // casts the message to its own type without a check.
    Dispatch(TypeIdOf<NotifyObservableMessage>(), FromJsonText<NotifyObservableMessage>(payload));
  } else {
    CoreLogger::LogWarning(
        fmt::format("process message failed, type={} could not be parsed.", type));
  }
}

bool ClientPushHandler::IsDuplicate(const std::optional<std::string>& messageId,
                                    std::string_view payload) {
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>()(payload));
  // Without an id the payload's hash, written as a decimal number, takes its place, so an equal
  // payload counts as a repeat. With an id the payload plays no part.
  const std::string id = messageId.value_or(std::to_string(hash));
  CoreLogger::Log(fmt::format("checking if payload is duplicate: {}", payload));
  if (std::ranges::find(_recentIds, id) != _recentIds.end()) return true;
  // New ids go in front and the oldest leaves at the back. A repeat is not moved forward, so an id
  // ages from its first arrival.
  _recentIds.push_front(id);
  if (_recentIds.size() > kRememberedIds) _recentIds.pop_back();
  return false;
}

void ClientPushHandler::Register(TypeId type, const Owner& owner, MessageListener listener) {
  auto& listeners = ListenersOf(type);
  // Ended entries are already gone from the list, so an owner that deregistered can register
  // again. One that is still registered keeps its first listener.
  if (std::ranges::count(listeners, owner.Life(), &Listener::Life) > 0) {
    return CoreLogger::LogError("Attempt to register already existing listener: " +
                                boost::core::demangle(typeid(owner).name()));
  }
  listeners.push_back(std::make_shared<Listener>(Listener{owner.Life(), std::move(listener)}));
}

void ClientPushHandler::Deregister(TypeId type, const Owner& owner) {
  for (const auto& listener : ListenersOf(type)) {
    // Clears the sign instead of erasing the entry. Dispatch may be walking a copy of the list
    // that shares this entry, and it then skips the listener.
    if (listener->Life == owner.Life()) listener->Life = {};
  }
}

std::vector<std::shared_ptr<ClientPushHandler::Listener>>& ClientPushHandler::ListenersOf(
    TypeId type) {
  auto& listeners = _listeners[type];
  std::erase_if(listeners, [](const auto& listener) { return !listener->Life; });
  return listeners;
}

void ClientPushHandler::Dispatch(TypeId type, const ClientPushMessage& message) {
  // A copy, since a listener may register or deregister others.
  const auto listeners = ListenersOf(type);
  if (listeners.empty()) {
    return CoreLogger::LogWarning(fmt::format(
        "got message={} but no listeners are listening to that message", message.ToString()));
  }
  for (const auto& listener : listeners) {
    // Tested again just before the call, since an earlier listener in this loop may have ended
    // this one.
    if (listener->Life) Guarded("", [&] { listener->Call(message); });
  }
  CoreLogger::Log(
      fmt::format("sent message={} to {} listeners", message.ToString(), listeners.size()));
}

void MessagingClientPushReceiver::OnMessagingMessage(const std::map<std::string, std::string>& data,
                                                     const std::optional<std::string>& messageId) {
  const auto kind = data.find("orbell.type");
  // Other data messages pass silently; one that carries the marker but lacks its type or payload
  // is logged below and dropped.
  if (kind == data.end() || kind->second != "orbell.client.push") return;
  const auto type = data.find("orbell.client.push.type");
  const auto payload = data.find("orbell.client.push.payload");
  if (type == data.end() || payload == data.end())
    return CoreLogger::LogWarning("A push message lacks its type or its payload");
  CoreLogger::Log(fmt::format("got push, type={} payload={}", type->second, payload->second));
  _handler.ProcessMessage(type->second, messageId, payload->second);
}

}  // namespace tessary::orbell
