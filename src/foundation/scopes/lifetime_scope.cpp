#include "foundation/scopes/lifetime_scope.h"

namespace tessary {
namespace {

Handle<LifetimeScope> rootScope;

Container* ParentOfNewScope() {
  if (Container* loading = Container::ParentOverride::Current()) return loading;
  if (!rootScope) return nullptr;
  rootScope->Build();
  return &rootScope->GetContainer();
}

}  // namespace

LifetimeScope* LifetimeScope::Root() { return rootScope.Get(); }

void LifetimeScope::Build() {
  if (IsBuilt()) return;
  Container* parent = IsRoot() ? nullptr : ParentOfNewScope();

  ContainerBuilder builder;
  builder.RegisterInstance(*this);
  builder.RegisterBuildCallback([this](Container& built) { _container = built; });
  Configure(builder);
  _owned = builder.Build(parent);
}

LifetimeScope* LifetimeScope::ParentScope() const {
  Container* parent = _container->Parent();
  return parent ? parent->TryResolve<LifetimeScope>() : nullptr;
}

void LifetimeScope::Describe(Fields& f) { f("AutoRun", _autoRun); }

void LifetimeScope::Awake() {
  if (IsRoot()) {
    rootScope = *this;
    Object().KeepAcrossScenes();
  }
  if (_autoRun) Build();
}

void LifetimeScope::OnDestroy() { _owned.reset(); }

void InjectInto(SceneObject& object, Container& container) {
  for (IInjectable* component : object.GetComponentsInChildren<IInjectable>(Include::Inactive)) {
    container.Inject(*component);
  }
}

}  // namespace tessary
