#include "foundation/scopes/initializable_lifetime_scope.h"

#include <fmt/format.h>

#include <ranges>

#include "foundation/logging/core_logger.h"
#include "platform/core/async/waits.h"

namespace tessary {

void InitializableLifetimeScope::Build() {
  if (IsBuilt()) return;
  try {
    LifetimeScope::Build();
  } catch (...) {
    _failure = std::current_exception();
    throw;
  }
  // When a parent disposes the container, the steps must not go on with its services.
  GetContainer().AtEnd([scope = Handle(*this)] {
    if (scope) scope->EndAdapters();
  });
  Initialize().Forget();
}

void InitializableLifetimeScope::Configure(ContainerBuilder& builder) {
  if (IsRoot() && AutoRun()) {
    CoreLogger::LogError(
        "autoRun should be disabled in root scope because Build should not run in test mode",
        "InitializableLifetimeScope");
  }
  ConfigureLifetimeScope(builder);
}

Task<> InitializableLifetimeScope::WaitUntilInitialized() {
  co_await WaitUntil([this] { return _initialized || _failure; });
  if (_failure) std::rethrow_exception(_failure);
}

Task<> InitializableLifetimeScope::Initialize() {
  try {
    if (auto* parent = dynamic_cast<InitializableLifetimeScope*>(ParentScope()))
      co_await parent->WaitUntilInitialized();
    co_await RunQueue();
  } catch (...) {
    _failure = std::current_exception();
    throw;
  }
  _initialized = true;
  co_await AfterInitialization(&GetContainer());
}

Task<> InitializableLifetimeScope::RunQueue() {
  const std::vector<InitType> queue = InitializationQueue();
  for (const InitType& entry : queue) {
    Named(entry, [&] {
      _adapters.push_back(entry.CreateAdapter(GetContainer()));
      _adapters.back()->BeforeInitialize();
    });
  }
  for (size_t index = 0; index < _adapters.size(); ++index) {
    InitializationAdapter& adapter = *_adapters[index];
    if (!adapter.IsAlive()) throw OperationCanceled();
    try {
      co_await adapter.Initialize();
    } catch (const OperationCanceled&) {
      throw;
    } catch (const std::exception& error) {
      LogFailedStep(queue[index], error);
      throw;
    }
    if (auto* disposable = dynamic_cast<IDisposable*>(&adapter)) {
      disposable->Dispose();
      adapter.EndLifetime();
    }
  }
}

void InitializableLifetimeScope::Named(const InitType& entry, const std::function<void()>& step) {
  try {
    step();
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& error) {
    LogFailedStep(entry, error);
    throw;
  }
}

void InitializableLifetimeScope::LogFailedStep(const InitType& entry,
                                               const std::exception& error) const {
  CoreLogger::LogError(
      fmt::format("The step {} of {} failed: {}", entry.Name(), Object().Name(), error.what()),
      "InitializableLifetimeScope");
}

void InitializableLifetimeScope::OnDestroy() {
  EndAdapters();
  LifetimeScope::OnDestroy();
}

void InitializableLifetimeScope::EndAdapters() {
  for (const auto& adapter : _adapters | std::views::reverse) adapter->EndLifetime();
}

}  // namespace tessary
