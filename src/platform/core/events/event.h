// Event<Args...>: calls its subscribers in the order they came. A subscription ends with its owner.
// During a raise, subscribers may come (they hear the next raise), leave, die, raise again or
// destroy the event.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/async/promise.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

namespace detail {

struct Subscriber {
  LifeSign Life;  // Emptied when the subscription is cancelled.
  std::function<void(const void* arguments)> Call;
};

}  // namespace detail

// Only needed to leave before the owner ends; dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber)
      : _subscriber(std::move(subscriber)) {}

  bool IsActive() const;
  void Cancel() const;

 private:
  std::weak_ptr<detail::Subscriber> _subscriber;
};

// What every event shares, whatever its arguments.
class EventBase {
 public:
  EventBase() = default;
  // Subscribers listen to one object: they do not follow its value into a copy.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase() = default;

  bool HasSubscribers() const;
  void Unsubscribe(const Owner& owner) const;
  void Clear();

 protected:
  Subscription Add(const Owner& owner, std::function<void(const void*)> call) const;
  void Dispatch(const void* arguments) const;
  void DispatchGuarded(const void* arguments) const;

 private:
  using Subscribers = std::vector<std::shared_ptr<detail::Subscriber>>;

  // Replaced rather than changed while a raise holds it.
  mutable std::shared_ptr<Subscribers> _subscribers;
};

// A const event can be subscribed to but not raised.
template <class... Args>
class Event : public EventBase {
 public:
  // `handler` takes the event's arguments or none; it may be a member function of `owner`.
  template <std::derived_from<Owner> O, class Handler>
  Subscription Subscribe(O& owner, Handler handler) const {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Subscribe(owner, std::bind_front(handler, &owner));
    } else if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
      return Add(owner, [handler = std::move(handler)](const void* arguments) mutable {
        std::apply(handler, *static_cast<const Arguments*>(arguments));
      });
    } else {
      return Add(owner, [handler = std::move(handler)](const void*) mutable { handler(); });
    }
  }

  // Finishes at the next raise, with the argument if there is exactly one value.
  auto Next(const Owner& owner) const {
    constexpr bool kHasValue = sizeof...(Args) == 1 && (!std::is_reference_v<Args> && ...);
    using Value =
        std::conditional_t<kHasValue, std::tuple_element_t<0, std::tuple<Args..., void>>, void>;
    const Promise<Value> raised(owner);
    const auto subscription = std::make_shared<Subscription>();
    *subscription = Subscribe(owner, [raised, subscription]([[maybe_unused]] const Args&... args) {
      subscription->Cancel();
      if constexpr (kHasValue) {
        raised.Resolve(args...);
      } else {
        raised.Resolve();
      }
    });
    return Task<Value>(raised);
  }

  // A subscriber's exception ends the raise and reaches the caller.
  void Raise(const Args&... args) {
    const Arguments arguments(args...);
    Dispatch(&arguments);
  }

  // A subscriber's exception is logged, and the others are still called.
  void RaiseGuarded(const Args&... args) {
    const Arguments arguments(args...);
    DispatchGuarded(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;
};

}  // namespace tessary
