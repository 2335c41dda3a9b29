// The one mechanism of lifetime safety. Every task, subscription and tween has an Owner and ends
// with it; a Handle refers to an Owner without keeping it alive. Main thread only, but for a
// LifeSign that has been taken: any thread may read it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace tessary {

class Owner;

// Something that must be told at once when its owner ends.
class Tie {
 public:
  Tie() = default;
  Tie(const Tie&) = delete;
  Tie& operator=(const Tie&) = delete;
  virtual ~Tie() { Untie(); }

  // `owner` must be alive.
  void TieTo(const Owner& owner);
  void Untie();

 private:
  friend class Owner;
  virtual void OnOwnerEnded() = 0;

  Tie* _next = nullptr;
  Tie** _link = nullptr;  // The pointer that points here.
};

// Says whether an owner is still alive, for as long as anyone asks. Empty, it says no.
class LifeSign {
 public:
  LifeSign() = default;
  explicit operator bool() const { return _alive && _alive->load(std::memory_order_acquire); }
  bool operator==(const LifeSign&) const = default;

 private:
  friend class Owner;
  // Atomic, as another thread may read it while subscribing to an event.
  std::shared_ptr<std::atomic<bool>> _alive;
};

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { EndLifetime(); }

  bool IsAlive() const { return !_ended; }
  LifeSign Life() const;

  // Runs `action` when this owner ends; at once if it has ended already.
  void AtEnd(std::function<void()> action) const;

  // Turns handles false, drops subscriptions and destroys suspended tasks; a running task is
  // destroyed at its next wait. Scopes, scenes and Owned<T> call this while the object is still
  // whole. Left to the destructor, it comes after the derived class's members are gone.
  void EndLifetime();

 private:
  friend class Tie;

  bool _ended = false;
  mutable LifeSign _life;
  mutable Tie* _ties = nullptr;
};

// Thrown on use of a handle that is empty or whose object has ended.
class DeadHandleError : public std::logic_error {
 public:
  DeadHandleError() : logic_error("The object is missing or has been destroyed") {}
};

// A weak reference to an Owner, or to an interface of one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : Handle(&object) {}
  Handle(T* object) : _object(object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Owner, T>) {
      _life = object->Life();
    } else {
      _life = dynamic_cast<const Owner&>(*object).Life();
    }
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  explicit operator bool() const { return static_cast<bool>(_life); }

  // Null once the object has ended.
  T* Get() const { return _life ? _object : nullptr; }

  T& operator*() const { return _life ? *_object : throw DeadHandleError(); }
  T* operator->() const { return &**this; }

  // Empty if the object is of another type.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  void Reset() { *this = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* _object = nullptr;
  LifeSign _life;
};

}  // namespace tessary
