// A component class with one instance for the life of the world: the one in the loaded scenes, else
// a copy of the template named like the class, else a new object. Once the instance is destroyed
// no other is made. Derive as `class Foo : public vantor::Singleton<Foo>`.
#pragma once

#include <boost/core/demangle.hpp>
#include <mutex>
#include <string>

#include "foundation/logging/core_logger.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::vantor {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    State& shared = Shared();
    if (shared.ApplicationIsQuitting) {
      CoreLogger::LogWarning("[Singleton] Instance '" + FullTypeName() +
                                 "' already destroyed on application quit. Won't create again - "
                                 "returning null.",
                             kTag);
      return nullptr;
    }
    const std::scoped_lock lock(Lock());
    if (!shared.Instance) Find(shared);
    return static_cast<T*>(shared.Instance.Get());
  }

  static bool HasInstance() { return static_cast<bool>(Shared().Instance); }

 protected:
  void OnDestroy() override {
    State& shared = Shared();
    if (shared.Instance && shared.Instance.Get() != this) return;
    shared.ApplicationIsQuitting = true;
    shared.Instance = {};
  }

 private:
  static constexpr std::string_view kTag = "Singleton";

  struct State {
    Handle<Singleton> Instance;
    bool ApplicationIsQuitting = false;
  };

  static State& Shared() { return World::Current().System<State>(); }
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static const std::string& FullTypeName() {
    static const std::string name = boost::core::demangle(typeid(T).name());
    return name;
  }

  static void Find(State& shared) {
    const auto found = World::Current().FindComponents<T>();
    if (!found.empty()) shared.Instance = *found.front();
    if (found.size() > 1) {
      return CoreLogger::LogError(
          "Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the scene might fix it.",
          kTag);
    }
    if (found.empty()) {
      shared.Instance = Create();
      shared.Instance->Object().SetName("(singleton) " + FullTypeName());
    } else {
      CoreLogger::Log("Using instance already created: " + shared.Instance->Object().Name(), kTag);
    }
    shared.Instance->Object().KeepAcrossScenes();
  }

  static T& Create() {
    AssetCatalog& catalog = AssetCatalog::Current();
    const std::string& name = ShortTypeName(typeid(T));
    if (catalog.Contains(name)) return catalog.Instantiate<T>(name);
    return SceneObject::Create(name).AddComponent<T>();
  }
};

}  // namespace tessary::vantor
