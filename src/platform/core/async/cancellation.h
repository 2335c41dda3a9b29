// For a flow that is called off while its owner lives on. A task that merely ends with its owner
// needs none of this.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/async/promise.h"
#include "platform/core/events/event.h"

namespace tessary {

// The listening end. A token made from nothing is never cancelled.
class CancellationToken {
 public:
  bool IsCancellationRequested() const { return _state && _state->Canceled; }
  void ThrowIfCancellationRequested() const;

  // Calls `action` on cancellation; at once if that has happened.
  Subscription Register(const Owner& owner, std::function<void()> action) const;

 private:
  friend class CancellationSource;

  struct State {
    bool Canceled = false;
    Event<> OnCanceled;
  };

  std::shared_ptr<State> _state;
};

class CancellationSource {
 public:
  CancellationSource();

  const CancellationToken& Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel();

  // Cancels the flow that is running and gives the token of the next one.
  CancellationToken Restart();

 private:
  CancellationToken _token;
};

// Ends as `task` does, or as cancelled as soon as `token` is. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  Owner watch;
  Promise<> either;
  token.Register(watch, [either] { either.Cancel(); });
  Task<>(task).Finally(watch, [either] { either.Resolve(); }).IgnoreFailure();
  co_await either;
  co_return task.Result();
}

}  // namespace tessary
