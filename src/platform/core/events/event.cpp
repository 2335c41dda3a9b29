/*
 * Keeps an event's subscribers in an unchanging list behind an atomic shared pointer. Adding one
 * swaps in a new list, while cancelling only sets a flag on the subscriber, whose entry the next
 * addition leaves out. A raise loads the list once and checks each subscriber just before its
 * call, so a flag set midway still counts.
 */
#include "platform/core/events/event.h"

#include <algorithm>

#include "platform/core/log/log.h"

namespace tessary {

bool Subscription::IsActive() const {
  const auto subscriber = _subscriber.lock();
  return subscriber && subscriber->IsLive();
}

void Subscription::Cancel() const {
  if (const auto subscriber = _subscriber.lock()) {
    subscriber->Left.store(true, std::memory_order_release);
  }
}

bool EventBase::HasSubscribers() const {
  const auto subscribers = _subscribers.load(std::memory_order_acquire);
  return subscribers && std::ranges::any_of(*subscribers, &detail::Subscriber::IsLive);
}

void EventBase::Unsubscribe(const Owner& owner) const {
  const auto subscribers = _subscribers.load(std::memory_order_acquire);
  if (!subscribers) return;
  const LifeSign life = owner.Life();
  for (const auto& subscriber : *subscribers) {
    // Covers the list just read: a subscription that another thread adds after that load stays.
    if (subscriber->Life == life) subscriber->Left.store(true, std::memory_order_release);
  }
}

void EventBase::Clear() {
  // Emptying the event does not stop a raise that already holds the list; the flags set below make
  // it skip those it has yet to reach.
  const auto subscribers = _subscribers.exchange(nullptr, std::memory_order_acq_rel);
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) {
    subscriber->Left.store(true, std::memory_order_release);
  }
}

Subscription EventBase::Add(const Owner& owner, std::function<void(const void*)> call) const {
  auto added = std::make_shared<detail::Subscriber>(owner.Life(), std::move(call));
  // Each try copies the list it read, less those who left, and stores the copy only where no
  // other thread stored one since; otherwise it tries again on the newer list.
  auto current = _subscribers.load(std::memory_order_acquire);
  for (;;) {
    auto next = std::make_shared<Subscribers>();
    if (current) {
      next->reserve(current->size() + 1);
      std::ranges::copy_if(*current, std::back_inserter(*next), &detail::Subscriber::IsLive);
    }
    next->push_back(added);
    std::shared_ptr<const Subscribers> stored = std::move(next);
    // On failure this loads the newer list into `current`. The weak form may also fail without
    // cause, which only costs another round.
    if (_subscribers.compare_exchange_weak(current, stored, std::memory_order_acq_rel,
                                           std::memory_order_acquire)) {
      break;
    }
  }
  return Subscription(added);
}

void EventBase::Dispatch(const void* arguments) const {
  // This pointer keeps the list alive during the walk even if a handler clears or destroys the
  // event, which is not touched again after the load.
  const auto subscribers = _subscribers.load(std::memory_order_acquire);
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) {
    if (subscriber->IsLive()) subscriber->Call(arguments);
  }
}

void EventBase::DispatchGuarded(const void* arguments) const {
  const auto subscribers = _subscribers.load(std::memory_order_acquire);
  if (!subscribers) return;
  for (const auto& subscriber : *subscribers) {
    try {
      if (subscriber->IsLive()) subscriber->Call(arguments);
    } catch (...) {
      Log::Exception("An event's subscriber failed", std::current_exception());
    }
  }
}

}  // namespace tessary
