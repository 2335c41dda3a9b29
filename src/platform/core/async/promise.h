// Promise<T>: a task that is settled by hand. Whoever waits for it goes on inside that call.
#pragma once

#include "platform/core/async/task.h"

namespace tessary {

template <class T = void>
class Promise : public Task<T> {
 public:
  Promise() : Task<T>(Task<T>::Pending()) {}

  // Cancelled if `owner` ends first, so that nobody waits for an answer that cannot come.
  explicit Promise(const Owner& owner) : Promise() { this->_state->BindTo(owner); }

  // Only the first settling counts; later ones return false.
  bool Resolve() const
    requires std::is_void_v<T>
  {
    return this->_state->Settle(nullptr);
  }

  template <class U = T>
  bool Resolve(U&& value) const {
    if (this->IsDone()) return false;
    this->Slot().emplace(std::forward<U>(value));
    return this->_state->Settle(nullptr);
  }

  // `error` is an exception or an exception_ptr.
  template <class Error>
  bool Reject(Error error) const {
    return this->_state->Settle(Task<T>::ToFailure(std::move(error)));
  }

  bool Cancel() const { return Reject(OperationCanceled()); }
};

}  // namespace tessary
