// Gives a component class one instance for the life of the world: the one in the loaded scenes, or
// else a copy of the template named like the class. Derive as `class Foo : public Singleton<Foo>`.
#pragma once

#include <stdexcept>
#include <string>

#include "foundation/logging/core_logger.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

class SingletonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Singleton : public Component {
 public:
  // Null once the instance has been destroyed: there is never another.
  static T* Instance() {
    if (!World::Exists() || Shared().IsDestroyed) return nullptr;
    if (!Shared().Instance) FindOrCreate().TakeOver();
    return static_cast<T*>(Shared().Instance.Get());
  }

 protected:
  static const std::string& LogTag() { return ShortTypeName(typeid(T)); }
  // The name of the instance's object.
  static std::string GoTag() { return "Core-" + LogTag(); }

  virtual void EnableGO() {}
  virtual void DisableGO() {}

  virtual void DisposeOriginal() {
    Shared() = {.IsDestroyed = true};
    CoreLogger::Log("GO with tag: " + GoTag() + " Disposed");
  }

  void Awake() override {
    DisableGO();
    if (!Shared().Instance || Shared().Instance == this) return TakeOver();
    CoreLogger::LogWarning("A scene containing " + GoTag() +
                           " was reloaded, so a second instance is being destroyed. Remove " +
                           LogTag() + " from that scene.");
    Object().Destroy();
  }

  void OnDestroy() override {
    if (_isOriginal) DisposeOriginal();
  }

 private:
  struct State {
    Handle<Singleton> Instance;
    bool IsDestroyed = false;
  };

  static State& Shared() { return World::Current().System<State>(); }

  static Singleton& FindOrCreate() {
    const auto found = World::Current().FindComponents<T>();
    if (found.size() > 1)
      CoreLogger::LogWarning("There is more than one GO with the tag '" + GoTag() + "'");
    if (!found.empty()) return *found.front();

    AssetCatalog& catalog = AssetCatalog::Current();
    if (!catalog.Contains(LogTag()))
      throw SingletonException("The template " + LogTag() +
                               " was not found, so the module can not run.");
    if (!catalog.LoadTemplate(LogTag()).template GetComponent<T>()) {
      const std::string message =
          LogTag() + " is missing from its template, which must not be modified.";
      CoreLogger::LogError(message);
      throw SingletonException(message);
    }
    return catalog.Instantiate<T>(LogTag());
  }

  void TakeOver() {
    Shared().Instance = *this;
    _isOriginal = true;
    Object().SetName(GoTag());
    Object().KeepAcrossScenes();
  }

  bool _isOriginal = false;
};

}  // namespace tessary
