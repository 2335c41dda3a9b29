// Services are assets that put the game's systems within reach of screens and actions. One may be
// loaded before the root scope is ready; it gets its dependencies and is initialized once that is.
#pragma once

#include <string_view>

#include "framework/quenby/ports/dynamic_value.h"
#include "platform/core/container/container.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::quenby {

class ServiceBase : public Asset, public IInjectable {
 public:
  bool IsInitialized() const { return _isInitialized; }

  // Override with `container.Fill(_system)`.
  void Inject(Container& /*container*/) override {}
  void InitializeService();

 protected:
  virtual void DidOnEnable() {}
  // The dependencies are there by now.
  virtual void Initialize() {}

 private:
  void OnLoaded() final;

  bool _isInitialized = false;
};

// A service over one system of the root scope.
template <class TSystem, class Base = ServiceBase>
class SystemService : public Base {
 public:
  TSystem& System() const {
    return _system ? *_system : throw std::logic_error(this->TypeName() + " is not initialized");
  }
  void Inject(Container& container) override { container.Fill(_system); }

 private:
  TSystem* _system = nullptr;
};

// The base of the records that pick one of a service's models.
class IModelParameters : public Authored {};

template <class TParameters = void>
class DataService;

// A service with one model.
template <>
class DataService<void> : public ServiceBase {
 public:
  virtual ModelPtr GetModel() = 0;
  virtual ModelPtr GetModelFor(const IModelParameters* /*parameters*/) { return GetModel(); }
};

// A service with a model for each set of parameters.
template <class TParameters>
class DataService : public DataService<> {
 public:
  virtual ModelPtr GetModel(const TParameters* parameters) = 0;

  ModelPtr GetModel() final { throw std::logic_error(TypeName() + " needs model parameters"); }
  ModelPtr GetModelFor(const IModelParameters* parameters) final {
    const auto* typed = dynamic_cast<const TParameters*>(parameters);
    if (parameters && !typed) throw TypeMismatchError(typeid(TParameters), typeid(*parameters));
    return GetModel(typed);
  }
};

// The service from the file that is named after its class, or from another.
template <std::derived_from<ServiceBase> T>
T& DefaultService(std::string_view key = ShortTypeName(typeid(T))) {
  return *AssetCatalog::Current().Load<T>(key);
}

}  // namespace tessary::quenby
