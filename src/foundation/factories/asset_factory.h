// Factories over the asset catalogue. They load their keys ahead of use when prewarmed, and count
// what they hand out so that a release too many or too few is noticed.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <vector>

#include "foundation/factories/component_reference.h"
#include "foundation/factories/factory.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {

// What every factory does, whatever it makes.
class AssetFactoryBase : public Owner, public IDisposable {
 public:
  void Dispose() override;

 protected:
  virtual std::vector<std::string> Keys() const = 0;
  // Whether creating without a prewarm is expected.
  virtual bool SilentWarnings() const { return false; }
  virtual void Load(const std::string& key) = 0;

  Task<> LoadAll();
  // Checks the key and gives it, or the first key for an empty one.
  std::string Prepare(std::string_view key);
  void CountCreated() { ++_referenceCount; }
  void CountReleased();

 private:
  Task<> LoadLater(std::string key);

  std::map<std::string, Task<>> _loads;
  int _referenceCount = 0;
};

// Hands out the shared asset itself: a configuration asset, or a template's original.
template <class T>
  requires std::derived_from<T, Asset> || std::same_as<T, SceneObject>
class AssetFactory : public AssetFactoryBase, public IFactory<T> {
 public:
  Task<> Prewarm() override { return LoadAll(); }
  bool IsNotEmpty() const override { return !Keys().empty(); }

  Handle<T> Create(std::string_view key = {}) override {
    T& asset = Find(Prepare(key));
    CountCreated();
    return asset;
  }

  void Release(Handle<T>& asset) override {
    CountReleased();
    asset.Reset();
  }

 private:
  void Load(const std::string& key) override { Find(key); }

  static T& Find(const std::string& key) {
    if constexpr (std::same_as<T, SceneObject>) {
      return AssetCatalog::Current().LoadTemplate(key);
    } else {
      return *AssetCatalog::Current().Load<T>(key);
    }
  }
};

// Instantiates a template and hands out the T on its root; releasing destroys the object.
template <class T>
class AssetComponentFactory : public AssetFactoryBase, public IFactory<T, SpawnPose> {
 public:
  Task<> Prewarm() override { return LoadAll(); }
  bool IsNotEmpty() const override { return !Keys().empty(); }

  Handle<T> Create(std::string_view key = {}) override {
    return HandOut(Original(Prepare(key)).Clone());
  }
  Handle<T> Create(std::string_view key, const SpawnPose& pose) override {
    return HandOut(pose.Spawn(Original(Prepare(key))));
  }

  void Release(Handle<T>& component) override {
    ComponentReference<T>::ReleaseInstance(component);
    CountReleased();
  }

 protected:
  virtual std::vector<std::string> Paths() const { return {}; }
  virtual std::vector<ComponentReference<T>> References() const { return {}; }

  std::vector<std::string> Keys() const final {
    std::vector<std::string> keys = Paths();
    for (const ComponentReference<T>& reference : References()) {
      if (!reference.Key.empty()) keys.push_back(reference.Key);
    }
    return keys;
  }

 private:
  void Load(const std::string& key) override { Original(key); }

  static const SceneObject& Original(const std::string& key) {
    const SceneObject& original = AssetCatalog::Current().LoadTemplate(key);
    original.RequireComponent<T>();
    return original;
  }

  Handle<T> HandOut(const SceneObject& instance) {
    CountCreated();
    return instance.GetComponent<T>();
  }
};

// The factory of the one template that a configuration asset names.
template <class T, class Config, ComponentReference<T> Config::* Reference>
class ConfiguredComponentFactory : public AssetComponentFactory<T> {
 public:
  explicit ConfiguredComponentFactory(const Config& config) : _config(config) {}

 private:
  std::vector<ComponentReference<T>> References() const override { return {_config.*Reference}; }

  const Config& _config;
};

}  // namespace tessary
