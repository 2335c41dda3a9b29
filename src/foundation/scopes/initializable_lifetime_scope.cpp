#include "foundation/scopes/initializable_lifetime_scope.h"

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
  for (const InitType& entry : InitializationQueue()) {
    _adapters.push_back(entry.CreateAdapter(GetContainer()));
    _adapters.back()->BeforeInitialize();
  }
  for (const auto& adapter : _adapters) {
    if (!adapter->IsAlive()) throw OperationCanceled();
    co_await adapter->Initialize();
    if (auto* disposable = dynamic_cast<IDisposable*>(adapter.get())) {
      disposable->Dispose();
      adapter->EndLifetime();
    }
  }
}

void InitializableLifetimeScope::OnDestroy() {
  EndAdapters();
  LifetimeScope::OnDestroy();
}

void InitializableLifetimeScope::EndAdapters() {
  for (const auto& adapter : _adapters | std::views::reverse) adapter->EndLifetime();
}

}  // namespace tessary
