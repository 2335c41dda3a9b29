// Event<Args...>: calls its subscribers in the order they came. A subscription ends with its owner.
// During a raise, subscribers may come (they hear the next raise), leave, die, raise again or
// destroy the event. Any thread may subscribe or leave, even while the event's own thread raises
// it; the handlers run on the thread that raises.
#pragma once

#include <atomic>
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
  bool IsLive() const { return !Left.load(std::memory_order_acquire) && Life; }

  LifeSign Life;
  std::function<void(const void* arguments)> Call;
  std::atomic<bool> Left = false;  // Set when the subscription is cancelled.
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

  // Never changed once stored: a subscription stores a new list in its place, so a raise walks the
  // list that it read while another thread subscribes.
  mutable std::atomic<std::shared_ptr<const Subscribers>> _subscribers;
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
