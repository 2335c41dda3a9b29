// Publish and subscribe by message type, between parts that do not know each other.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/core/events/event.h"

namespace tessary {

class MessageBus {
 public:
  template <class Message, std::derived_from<Owner> O, class Handler>
  Subscription Subscribe(O& owner, Handler handler) {
    return Channel<Message>().Subscribe(owner, std::move(handler));
  }

  template <class Message>
  void Publish(const Message& message) {
    Channel<Message>().Raise(message);
  }

 private:
  template <class Message>
  Event<Message>& Channel() {
    auto& channel = _channels[typeid(Message)];
    if (!channel) channel = std::make_shared<Event<Message>>();
    return static_cast<Event<Message>&>(*channel);
  }

  std::unordered_map<std::type_index, std::shared_ptr<EventBase>> _channels;
};

}  // namespace tessary
