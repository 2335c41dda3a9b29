// An entry of an initialization queue:
//
//   return {InitType::Init<LoginAdapter>(), InitType::Resolve<TopBarController>()};
#pragma once

#include <concepts>
#include <memory>

#include "foundation/scopes/initialization_adapter.h"
#include "platform/core/container/container.h"
#include "platform/core/container/type_id.h"

namespace tessary {

class InitType {
 public:
  // Runs the adapter T, which needs no registration.
  template <std::derived_from<InitializationAdapter> T>
  static InitType Init() {
    return InitType(*TypeIdOf<T>(), [](Container& scope) {
      return std::unique_ptr<InitializationAdapter>(scope.Create<T>().release());
    });
  }

  // Constructs the service T here, so that its constructor subscribes in a known order.
  template <class T>
  static InitType Resolve() {
    InitType entry = Init<GenericInitializationAdapter<T>>();
    entry._name = *TypeIdOf<T>();
    return entry;
  }

  // Waits here for the service T to prewarm. In parallel, it began before the queue's first step.
  template <class T>
  static InitType Prewarm(bool inParallel) {
    return inParallel ? Init<GenericParallelPrewarmInitializationAdapter<T>>()
                      : Init<GenericNonParallelPrewarmInitializationAdapter<T>>();
  }

  std::unique_ptr<InitializationAdapter> CreateAdapter(Container& scope) const {
    return _create(scope);
  }
  // The adapter's type, or the service's for a Resolve entry: what the log calls the step.
  std::string_view Name() const { return _name; }

 private:
  using Creator = std::unique_ptr<InitializationAdapter> (*)(Container&);

  InitType(std::string_view name, Creator create) : _name(name), _create(create) {}

  std::string_view _name;
  Creator _create;
};

}  // namespace tessary
