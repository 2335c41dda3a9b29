// Owned<T>: sole ownership of an object that may be let go from inside one of its own calls. It is
// disposed and ended at once, and its memory is freed at the end of the frame.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/lifetime/owner.h"

namespace tessary {

// For last steps that need other objects, which a destructor must not count on.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

namespace detail {

void Retire(std::shared_ptr<const void> memory, IDisposable* disposable, Owner* owner);

struct Retirer {
  Retirer() = default;
  template <class T>
  Retirer(std::default_delete<T>) {}

  template <class T>
  void operator()(T* object) const {
    if constexpr (std::is_polymorphic_v<T>) {
      Retire(std::shared_ptr<T>(object), dynamic_cast<IDisposable*>(object),
             dynamic_cast<Owner*>(object));
    } else {
      Retire(std::shared_ptr<T>(object), nullptr, nullptr);
    }
  }
};

}  // namespace detail

template <class T>
using Owned = std::unique_ptr<T, detail::Retirer>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace tessary
