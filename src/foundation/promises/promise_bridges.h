// Between code that wants a failure thrown and code that wants it as a value.
#pragma once

#include <exception>

#include "platform/core/async/waits.h"

namespace tessary {

template <class T>
struct PromiseResult {
  static PromiseResult FromValue(T value) { return {std::move(value), nullptr}; }
  static PromiseResult FromException(std::exception_ptr exception) {
    return {T(), std::move(exception)};
  }

  bool HasValue() const { return !Exception; }

  T Value{};
  std::exception_ptr Exception;
};

// Never fails: ends at the first update step that finds `promise` settled, with its outcome.
template <class T>
Task<PromiseResult<T>> ToTask(Task<T> promise) {
  co_await WaitUntil([promise] { return promise.IsDone(); });
  if (promise.Succeeded()) co_return PromiseResult<T>::FromValue(promise.Result());
  co_return PromiseResult<T>::FromException(promise.Failure());
}

// Settles `promise` as `task` ends, unless someone else has settled it by then.
template <class T>
Task<> ResolvePromiseFromTask(Promise<T> promise, Task<T> task) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      promise.Resolve();
    } else {
      promise.Resolve(co_await task);
    }
  } catch (...) {
    promise.Reject(std::current_exception());
  }
}

template <class T>
Promise<T> ToPromise(Task<T> task) {
  Promise<T> promise;
  ResolvePromiseFromTask(promise, std::move(task)).Forget();
  return promise;
}

}  // namespace tessary
