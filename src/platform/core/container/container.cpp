/*
 * Resolves services by walking from the asking scope up through its parents, constructing them on
 * demand and ending them in reverse. TryResolve finds the registration, Provide picks the scope
 * that keeps the object, and Construct runs the factory, which may come back here for its own
 * dependencies. The chain of registrations under construction is shared by all containers, so
 * cycles and error paths are seen across scopes.
 */
#include "platform/core/container/container.h"

#include <algorithm>
#include <ranges>
#include <string>

#include <fmt/format.h>

#include "platform/core/lifetime/scope_exit.h"

namespace tessary {
namespace {

// The registrations under construction, outermost first.
std::vector<const detail::Registration*> chain;
std::vector<const Container::ParentOverride*> overrides;

// If Game needs Shop and Shop needs an unregistered Wallet, the text is "No registration: Game ->
// Shop -> Wallet".
ResolveError ErrorAt(TypeId type, std::string_view problem) {
  std::string path;
  for (const auto* link : chain) path += fmt::format("{} -> ", *link->Type);
  return ResolveError(fmt::format("{}: {}{}", problem, path, *type));
}

}  // namespace

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
  _buildCallbacks.push_back(std::move(callback));
}

Owned<Container> ContainerBuilder::Build(Container* parent) {
  // The builder is left empty, so a second Build would not repeat these registrations or
  // callbacks.
  auto container = MakeOwned<Container>(std::exchange(_registrations, {}), parent);
  for (const auto& callback : std::exchange(_buildCallbacks, {})) callback(*container);
  return container;
}

Container::ParentOverride::ParentOverride(Container& parent) : _parent(parent) {
  overrides.push_back(this);
}

// Erased by value, as overrides need not end in the reverse of their order.
Container::ParentOverride::~ParentOverride() { std::erase(overrides, this); }

Container* Container::ParentOverride::Current() {
  return overrides.empty() ? nullptr : overrides.back()->_parent.Get();
}

Container::Container(std::deque<detail::Registration> registrations, Container* parent)
    : _parent(parent), _registrations(std::move(registrations)) {
  for (const auto& registration : _registrations) {
    for (const auto& face : registration.Faces) {
      auto& sources = _sources[face.Type];
      // Happens when As repeats a type, and would make ResolveAll give the service twice. One
      // registration's faces are added in a row, so looking at the last source is enough.
      const bool namedTwice = !sources.empty() && sources.back().Registration == &registration;
      if (!namedTwice) sources.push_back({&registration, face.Cast});
    }
  }
  if (_parent) {
    // Drops the handles of children that have ended, so the list does not grow with every scope
    // opened and closed.
    std::erase(_parent->_children, nullptr);
    _parent->_children.emplace_back(this);
  }
}

Container::~Container() { Dispose(); }

void Container::Dispose() {
  const auto children = std::exchange(_children, {});
  for (const auto& child : children | std::views::reverse) {
    if (child) child->Dispose();
  }
  // A service's last steps may still resolve, and even construct, other services.
  while (!_owned.empty()) {
    const detail::Service service = _owned.back();
    // Removed before it is retired, since Retire may append new services to this list; those are
    // then ended next.
    _owned.pop_back();
    service.Retire(service.Object);
  }
  EndLifetime();
}

void* Container::Resolve(TypeId type) {
  void* service = TryResolve(type);
  return service ? service : throw ErrorAt(type, "No registration");
}

void* Container::TryResolve(TypeId type) {
  if (!IsAlive()) throw ErrorAt(type, "The scope has been disposed");
  if (type == TypeIdOf<Container>()) return this;
  for (Container* home = this; home; home = home->_parent) {
    const auto found = home->_sources.find(type);
    if (found != home->_sources.end()) return Provide(found->second.back(), *home);
  }
  return nullptr;
}

std::vector<void*> Container::ResolveAll(TypeId type) {
  if (!IsAlive()) throw ErrorAt(type, "The scope has been disposed");
  std::vector<Container*> homes;
  for (Container* home = this; home; home = home->_parent) homes.push_back(home);

  std::vector<void*> services;
  for (Container* home : homes | std::views::reverse) {
    const auto found = home->_sources.find(type);
    if (found == home->_sources.end()) continue;
    for (const Source& source : found->second) services.push_back(Provide(source, *home));
  }
  return services;
}

void* Container::Provide(const Source& source, Container& home) {
  const detail::Registration& registration = *source.Registration;
  if (registration.Life == Lifetime::Transient) return source.Cast(Construct(registration));

  // A singleton is built and kept where it was registered, so its dependencies come from that
  // scope and its parents, not from the child that asked. A scoped service is built and kept by
  // the asking scope, even if a parent registered it.
  Container& keeper = registration.Life == Lifetime::Singleton ? home : *this;
  if (!keeper._shared.contains(&registration)) {
    void* object = keeper.Construct(registration);
    keeper._shared[&registration] = object;
  }
  // Looked up anew, because Construct may have added other entries. The cast turns the stored
  // pointer into one to the requested base, whose address can differ.
  return source.Cast(keeper._shared[&registration]);
}

void* Container::Construct(const detail::Registration& registration) {
  if (std::ranges::count(chain, &registration))
    throw ErrorAt(registration.Type, "Circular dependency");
  chain.push_back(&registration);
  const ScopeExit leave([] { chain.pop_back(); });

  const detail::Service service = registration.Make(*this);
  if (!service.Object) throw ErrorAt(registration.Type, "The factory made nothing");
  // Added after Make returns, so the dependencies it constructed in this scope stand earlier in
  // the list and outlive it.
  if (service.Retire) _owned.push_back(service);
  return service.Object;
}

}  // namespace tessary
