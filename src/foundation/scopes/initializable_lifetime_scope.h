// The base of every scene's scope. Once built it waits for its parent, constructs its whole queue,
// initializes the steps one after the other, and then runs AfterInitialization.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/scopes/init_type.h"
#include "foundation/scopes/lifetime_scope.h"

namespace tessary {

class InitializableLifetimeScope : public LifetimeScope {
 public:
  using LifetimeScope::LifetimeScope;

  void Build() final;

  // True from just before AfterInitialization.
  bool Initialized() const { return _initialized; }
  // Looks at each update step. Fails if the scope's building, its queue or its parent did, and is
  // cancelled if the scope goes first.
  Task<> WaitUntilInitialized();

 protected:
  virtual void ConfigureLifetimeScope(ContainerBuilder&) {}
  virtual std::vector<InitType> InitializationQueue() const { return {}; }
  virtual Task<> AfterInitialization(Container* /*resolver*/) { return {}; }

  void OnDestroy() override;

 private:
  void Configure(ContainerBuilder& builder) final;
  Task<> Initialize();
  Task<> RunQueue();
  // Runs one step of the queue's constructing pass, naming the entry in the log if it fails.
  void Named(const InitType& entry, const std::function<void()>& step);
  void LogFailedStep(const InitType& entry, const std::exception& error) const;
  void EndAdapters();

  std::vector<std::unique_ptr<InitializationAdapter>> _adapters;
  bool _initialized = false;
  std::exception_ptr _failure;
};

}  // namespace tessary
