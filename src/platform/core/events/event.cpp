#include "platform/core/events/event.h"

#include <algorithm>

#include "platform/core/log/log.h"

namespace tessary {

bool Subscription::IsActive() const {
  const auto subscriber = _subscriber.lock();
  return subscriber && subscriber->Life;
}

void Subscription::Cancel() const {
  if (const auto subscriber = _subscriber.lock()) subscriber->Life = {};
}

bool EventBase::HasSubscribers() const {
  return _subscribers && std::ranges::any_of(*_subscribers, [](const auto& subscriber) {
           return static_cast<bool>(subscriber->Life);
         });
}

void EventBase::Unsubscribe(const Owner& owner) const {
  if (!_subscribers) return;
  const LifeSign life = owner.Life();
  for (const auto& subscriber : *_subscribers) {
    if (subscriber->Life == life) subscriber->Life = {};
  }
}

void EventBase::Clear() {
  const auto subscribers = std::exchange(_subscribers, nullptr);
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) subscriber->Life = {};
}

Subscription EventBase::Add(const Owner& owner, std::function<void(const void*)> call) const {
  // Those who left are dropped whenever the list has to be copied anyway.
  const auto previous = _subscribers;
  const bool beingRaised = previous.use_count() > 2;
  if (!previous || beingRaised || previous->size() == previous->capacity()) {
    _subscribers = std::make_shared<Subscribers>();
    if (previous) {
      std::ranges::copy_if(*previous, std::back_inserter(*_subscribers),
                           [](const auto& subscriber) { return bool(subscriber->Life); });
    }
  }
  _subscribers->push_back(
      std::make_shared<detail::Subscriber>(detail::Subscriber{owner.Life(), std::move(call)}));
  return Subscription(_subscribers->back());
}

void EventBase::Dispatch(const void* arguments) const {
  const auto subscribers = _subscribers;
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) {
    if (subscriber->Life) subscriber->Call(arguments);
  }
}

void EventBase::DispatchGuarded(const void* arguments) const {
  const auto subscribers = _subscribers;
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) {
    try {
      if (subscriber->Life) subscriber->Call(arguments);
    } catch (...) {
      Log::Exception("An event's subscriber failed", std::current_exception());
    }
  }
}

}  // namespace tessary
