// Dependency injection in nested scopes. A ContainerBuilder collects registrations; the Container
// built from it constructs services on first use and ends them in reverse order of construction.
//
// A constructor asks for what it needs by its parameter types, resolved left to right:
//   Foo&       the service; an error if there is none
//   Foo*       the service, or null if there is none
//   Lazy<Foo>  the service on first use, which breaks a cycle
//   All<Foo>   every service registered as Foo, the parents' first
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/container/type_id.h"
#include "platform/core/lifetime/owned.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class Container;

enum class Lifetime {
  Singleton,  // One, in the scope that registered it.
  Scoped,     // One in each scope that asks.
  Transient,  // A new one for each request, kept until the asking scope ends.
};

// A missing registration or a cycle; the message names the chain of types that led to it.
class ResolveError : public std::logic_error {
  using logic_error::logic_error;
};

// For objects that the container does not construct, such as scene components.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void Inject(Container& container) = 0;
};

template <class T>
struct All : std::vector<T*> {};

template <class T>
class Lazy {
 public:
  explicit Lazy(Container& container) : _container(&container) {}
  explicit Lazy(T& service) : _service(&service) {}

  T& operator*() const;
  T* operator->() const { return &**this; }

 private:
  Container* _container = nullptr;
  mutable T* _service = nullptr;
};

namespace detail {

struct Service {
  void* Object = nullptr;
  void (*Retire)(void*) = nullptr;  // Null for an object that belongs to someone else.
};

struct Registration {
  struct Face {
    TypeId Type;
    void* (*Cast)(void*);
  };

  TypeId Type;
  Lifetime Life;
  std::function<Service(Container&)> Make;
  std::vector<Face> Faces;
};

}  // namespace detail

template <class T>
class RegistrationBuilder {
 public:
  explicit RegistrationBuilder(detail::Registration& registration) : _registration(registration) {}

  // A service can always be resolved by its own type; this adds the given bases.
  template <class... Bases>
  RegistrationBuilder& As() {
    (_registration.Faces.push_back({TypeIdOf<Bases>(), &CastTo<Bases>}), ...);
    return *this;
  }

 private:
  template <class Base>
  static void* CastTo(void* object) {
    Base* base = static_cast<T*>(object);
    return const_cast<std::remove_const_t<Base>*>(base);
  }

  detail::Registration& _registration;
};

// Of several registrations under one type, the last is the one that Resolve gives.
class ContainerBuilder {
 public:
  template <class T>
  RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton);

  // `factory(container)` returns a unique_ptr or an Owned, which the scope then owns.
  template <class T, class Factory>
  RegistrationBuilder<T> RegisterFactory(Factory factory, Lifetime lifetime = Lifetime::Singleton) {
    return Add<T>(lifetime, [factory = std::move(factory)](Container& container) mutable {
      return detail::Service{Owned<T>(factory(container)).release(),
                             [](void* object) { Owned<T>(static_cast<T*>(object)).reset(); }};
    });
  }

  // The scope keeps its own copy of `value`.
  template <class T>
  RegistrationBuilder<T> RegisterValue(T value) {
    return RegisterFactory<T>(
        [value = std::move(value)](Container&) { return std::make_unique<T>(value); });
  }

  // An object that belongs to someone else and outlives the scope.
  template <class T>
  RegistrationBuilder<T> RegisterInstance(T& instance) {
    return RegisterLookup<T>([&instance](Container&) -> T& { return instance; });
  }

  // The same, found on first use: `lookup(container)` returns a reference.
  template <class T, class Lookup>
  RegistrationBuilder<T> RegisterLookup(Lookup lookup) {
    return Add<T>(Lifetime::Singleton, [lookup = std::move(lookup)](Container& container) {
      T& object = lookup(container);
      return detail::Service{const_cast<std::remove_const_t<T>*>(&object)};
    });
  }

  void RegisterBuildCallback(std::function<void(Container&)> callback);

  // Builds the container and calls the build callbacks. It ends with `parent` at the latest.
  Owned<Container> Build(Container* parent = nullptr);

 private:
  template <class T>
  RegistrationBuilder<T> Add(Lifetime lifetime, std::function<detail::Service(Container&)> make) {
    _registrations.push_back({TypeIdOf<T>(), lifetime, std::move(make)});
    return RegistrationBuilder<T>(_registrations.back()).template As<T>();
  }

  std::deque<detail::Registration> _registrations;
  std::vector<std::function<void(Container&)>> _buildCallbacks;
};

// Resolves itself too: a service that asks for Container& gets the scope that constructs it.
class Container final : public Owner, public IDisposable {
 public:
  // While one lives, scene scopes that are created take the given container as their parent.
  class ParentOverride {
   public:
    explicit ParentOverride(Container& parent);
    ~ParentOverride();
    ParentOverride(const ParentOverride&) = delete;
    ParentOverride& operator=(const ParentOverride&) = delete;

    // The newest override's container, or null.
    static Container* Current();

   private:
    Handle<Container> _parent;
  };

  Container(std::deque<detail::Registration> registrations, Container* parent);
  ~Container() override;

  Container* Parent() const { return _parent; }

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Resolve(TypeIdOf<T>()));
  }

  template <class T>
  T* TryResolve() {
    return static_cast<T*>(TryResolve(TypeIdOf<T>()));
  }

  template <class T>
  All<T> ResolveAll() {
    All<T> services;
    for (void* service : ResolveAll(TypeIdOf<T>())) services.push_back(static_cast<T*>(service));
    return services;
  }

  // A new T for the caller, registered or not. `leading` are its first constructor arguments; the
  // rest are resolved.
  template <class T, class... Leading>
  Owned<T> Create(Leading&&... leading);

  // Sets each pointer to its service: `container.Fill(_wallet, _settings)`.
  template <class... T>
  void Fill(T*&... services) {
    ((services = &Resolve<T>()), ...);
  }

  void Inject(IInjectable& object) { object.Inject(*this); }

  // Ends the child scopes, then this scope's services, newest first.
  void Dispose() override;

 private:
  struct Source {
    const detail::Registration* Registration;
    void* (*Cast)(void*);
  };

  void* Resolve(TypeId type);
  void* TryResolve(TypeId type);
  std::vector<void*> ResolveAll(TypeId type);
  void* Provide(const Source& source, Container& home);
  void* Construct(const detail::Registration& registration);

  Container* _parent;
  std::vector<Handle<Container>> _children;
  std::deque<detail::Registration> _registrations;
  std::unordered_map<TypeId, std::vector<Source>> _sources;
  std::unordered_map<const detail::Registration*, void*> _shared;
  std::vector<detail::Service> _owned;
};

namespace detail {

template <class T>
inline constexpr bool kIsResolvedByValue = false;
template <class T>
inline constexpr bool kIsResolvedByValue<Lazy<T>> = true;
template <class T>
inline constexpr bool kIsResolvedByValue<All<T>> = true;

// Turns into whatever a parameter of Target's constructor asks for.
template <class Target>
struct Argument {
  template <class T>
    requires(std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Target> &&
             !kIsResolvedByValue<std::remove_cv_t<T>>)
  operator T&() const {
    return Scope.Resolve<T>();
  }
  template <class T>
    requires std::is_class_v<T>
  operator T*() const {
    return Scope.TryResolve<T>();
  }
  template <class T>
  operator Lazy<T>() const {
    return Lazy<T>(Scope);
  }
  template <class T>
  operator All<T>() const {
    return Scope.ResolveAll<T>();
  }

  Container& Scope;
};

// Adds resolved arguments until a constructor fits; the shortest one wins.
template <class T, class... Given>
T* Construct(Container& scope, Given&&... given) {
  constexpr std::size_t kMostParameters = 48;
  if constexpr (requires { new T(std::forward<Given>(given)...); }) {
    return new T(std::forward<Given>(given)...);
  } else if constexpr (sizeof...(Given) < kMostParameters && !std::is_abstract_v<T>) {
    return Construct<T>(scope, std::forward<Given>(given)..., Argument<T>{scope});
  } else {
    static_assert(
        false,
        "T is abstract or has no public constructor of services (Foo&, Foo*, Lazy<Foo>, All<Foo>)");
  }
}

}  // namespace detail

template <class T, class... Leading>
Owned<T> Container::Create(Leading&&... leading) {
  return Owned<T>(detail::Construct<T>(*this, std::forward<Leading>(leading)...));
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::Register(Lifetime lifetime) {
  return RegisterFactory<T>([](Container& container) { return container.Create<T>(); }, lifetime);
}

template <class T>
T& Lazy<T>::operator*() const {
  if (!_service) _service = &_container->Resolve<T>();
  return *_service;
}

}  // namespace tessary
