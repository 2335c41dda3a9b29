// Runs an action when a block is left: by its end, a return, an exception, or the destruction of
// the task that is suspended in it.
#pragma once

#include <utility>

namespace tessary {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (_armed) _action();
  }

  void Dismiss() { _armed = false; }

 private:
  Action _action;
  bool _armed = true;
};

}  // namespace tessary
