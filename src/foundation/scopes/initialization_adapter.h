// One step of a scope's initialization queue. Its constructor asks for services like any other.
#pragma once

#include "platform/core/async/task.h"

namespace tessary {

// One that is also IDisposable is disposed and ended right after its Initialize. Any other lives as
// long as the scope, and so do the tasks and subscriptions it leaves behind.
class InitializationAdapter : public Owner {
 public:
  // Runs for every step of the queue before the first Initialize: the place to start work early.
  virtual void BeforeInitialize() {}
  virtual Task<> Initialize() = 0;
};

// Only has the container construct a T at this place in the queue.
template <class T>
class GenericInitializationAdapter final : public InitializationAdapter {
 public:
  explicit GenericInitializationAdapter(T&) {}
  Task<> Initialize() override { return {}; }
};

template <class TPrewarmable>
class GenericParallelPrewarmInitializationAdapter final : public InitializationAdapter {
 public:
  explicit GenericParallelPrewarmInitializationAdapter(TPrewarmable& prewarmable)
      : _prewarmable(prewarmable) {}
  void BeforeInitialize() override { _prewarmTask = _prewarmable.Prewarm(); }
  Task<> Initialize() override { return _prewarmTask; }

 private:
  TPrewarmable& _prewarmable;
  Task<> _prewarmTask;
};

template <class TPrewarmable>
class GenericNonParallelPrewarmInitializationAdapter final : public InitializationAdapter {
 public:
  explicit GenericNonParallelPrewarmInitializationAdapter(TPrewarmable& prewarmable)
      : _prewarmable(prewarmable) {}
  Task<> Initialize() override { return _prewarmable.Prewarm(); }

 private:
  TPrewarmable& _prewarmable;
};

}  // namespace tessary
