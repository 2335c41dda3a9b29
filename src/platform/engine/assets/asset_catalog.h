// Everything under assets/, found by key and loaded on first use. A key is a file's path there
// without its extension ("shop/ShopPopupView"), or as much of the end of that as is unique
// ("ShopPopupView"). A label is the name of a folder. docs/authoring.md describes the files.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/asset_error.h"
#include "platform/engine/assets/type_registry.h"
#include "platform/engine/scene/world.h"

namespace tessary {

struct AssetElement;

// Whatever cannot be found or read throws AssetError.
class AssetCatalog final : public Owner {
 public:
  using Extensions = std::initializer_list<std::string_view>;

  // Begins with the files of the game's own assets folder, and with no types.
  AssetCatalog();
  ~AssetCatalog() override;
  static AssetCatalog& Current() { return World::Current().System<AssetCatalog>(); }

  TypeRegistry& Types() { return _types; }
  void AddFolder(const std::filesystem::path& folder);
  // Adds an XML file that exists only in memory.
  void AddText(std::string key, std::string xml);

  // Whether a file of any kind has this key.
  bool Contains(std::string_view key) const;
  // The keys of all files in or below the folders of that name, sorted.
  std::vector<std::string> KeysWithLabel(std::string_view label) const;

  // Pictures, sounds and other plain files: `FindFile("coin", {".svg", ".png"})`.
  std::optional<std::filesystem::path> FindFile(std::string_view key, Extensions extensions) const;
  std::filesystem::path RequireFile(std::string_view key, Extensions extensions) const;

  // The root element of an XML file.
  const AssetElement& LoadXml(std::string_view key);

  // Configuration assets. Everyone gets the same object.
  std::shared_ptr<Asset> LoadAsset(std::string_view key);
  template <class T>
  std::shared_ptr<T> Load(std::string_view key) {
    auto asset = std::dynamic_pointer_cast<T>(LoadAsset(key));
    if (!asset) ThrowWrongType(key, typeid(T));
    return asset;
  }
  // Those of type T among the assets with that label.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view label) {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& asset : LoadAssets(label)) {
      if (auto match = std::dynamic_pointer_cast<T>(asset)) matches.push_back(std::move(match));
    }
    return matches;
  }

  // Templates. The loaded one is the dormant original that instances are cloned from.
  SceneObject& LoadTemplate(std::string_view key);
  SceneObject& Instantiate(std::string_view key, SceneObject* parent = nullptr) {
    return LoadTemplate(key).Clone(parent);
  }
  // Gives the T on the instance's root.
  template <class T>
  T& Instantiate(std::string_view key, SceneObject* parent = nullptr) {
    SceneObject& original = LoadTemplate(key);
    original.RequireComponent<T>();
    T* component = nullptr;
    original.Clone(parent, [&](SceneObject& copy) { component = copy.GetComponent<T>(); });
    return *component;
  }
  // These finish on the next frame. An instantiation whose parent is gone by then is cancelled.
  Task<Handle<SceneObject>> LoadTemplateAsync(std::string key);
  Task<Handle<SceneObject>> InstantiateAsync(std::string key, SceneObject* parent = nullptr);

  // A scene that cannot be loaded leaves the present ones as they are.
  Scene& LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  Task<> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single);

  // Loads every XML file and tells what is wrong with them.
  std::vector<std::string> CheckAll();

 private:
  struct File;

  void Add(File file);
  File* Find(std::string_view key, Extensions extensions) const;
  File& Require(std::string_view key, Extensions extensions) const;
  const AssetElement& Xml(File& file);
  bool IsAsset(File& file);
  void ForgetLoaded();
  std::vector<std::shared_ptr<Asset>> LoadAssets(std::string_view label);
  [[noreturn]] static void ThrowWrongType(std::string_view key, const std::type_info& type);

  TypeRegistry _types;
  std::multimap<std::string, std::unique_ptr<File>, std::less<>> _filesByName;
  Scene _originals{"Templates", Scene::State::Dormant};
};

}  // namespace tessary
