/*
 * Indexes the files of the asset folders by the last step of their keys, then parses and builds
 * them on demand. Lookups by key go through Find, which Require turns into an error when nothing
 * fits. The File record found there caches the three stages: parsed XML, the shared asset, and the
 * dormant original that Instantiate clones. Assets are built by FieldReader and templates by
 * PlanObject and BuildObject, both under a LoadGuard because building one file can load others.
 * Built objects are dropped when the world ends, while the index and parsed XML stay.
 */
#include "platform/engine/assets/asset_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/async/waits.h"
#include "platform/core/files/install_paths.h"
#include "platform/engine/assets/field_reader.h"
#include "platform/engine/assets/object_builder.h"
#include "platform/engine/assets/theme.h"

namespace tessary {

namespace fs = std::filesystem;

struct AssetCatalog::File {
  std::string Key;        // "shop/ShopPopupView"
  std::string Extension;  // ".xml"
  fs::path Path;
  std::optional<std::string> Text;  // Of a file that is only in memory.

  // The parsed tree's SourceLines hold views of this string, so it must neither change nor move
  // while Xml is set. Add puts the File on the heap before anything is parsed.
  std::string ShownName = Key + Extension;
  std::optional<AssetElement> Xml;
  std::shared_ptr<Asset> LoadedAsset;
  Handle<SceneObject> Original;
  bool IsLoading = false;
};

namespace {

constexpr std::string_view kXml = ".xml";

std::string_view LastStep(std::string_view key) { return key.substr(key.rfind('/') + 1); }

std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  if (!input) throw AssetError(fmt::format("cannot read {}", path.string()));
  return (std::ostringstream() << input.rdbuf()).str();
}

// Notices a file that needs itself to be loaded first.
class LoadGuard {
 public:
  LoadGuard(bool& isLoading, std::string_view key) : _isLoading(isLoading) {
    // When this throws, the destructor does not run, so the flag stays set for the outer load that
    // is still under way. That load's own guard clears it as the error unwinds, and the file can
    // be tried again.
    if (std::exchange(isLoading, true)) throw AssetError(fmt::format("'{}' refers to itself", key));
  }
  ~LoadGuard() { _isLoading = false; }

 private:
  bool& _isLoading;
};

}  // namespace

AssetCatalog::AssetCatalog() {
  AddFolder(InstallPaths::Assets());
  // Added second, so a generated file takes the place of one with the same key and extension in
  // the assets folder.
  AddFolder(InstallPaths::Generated() / "assets");
  // What was loaded may hold on to things of systems that end before this one.
  World::Current().Ending.Subscribe(*this, [this] { ForgetLoaded(); });
}

// Defined here because destroying the map's unique_ptrs needs the complete File type, which the
// header only declares.
AssetCatalog::~AssetCatalog() = default;

// Resets only the catalog's share of an asset; whoever still holds one keeps it alive.
void AssetCatalog::ForgetLoaded() {
  for (SceneObject* original : _originals.Roots()) original->Destroy();
  for (auto& [name, file] : _filesByName) file->LoadedAsset.reset();
}

void AssetCatalog::AddFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) return;
  // Joining with an empty path makes the prefix include the closing slash. For the folder
  // "/a/assets" it is 10, so "/a/assets/shop/Pop.xml" with 22 characters and a 4-character
  // extension gives the 8 characters "shop/Pop".
  const std::size_t prefix = (folder / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension();
    const std::string& path = entry.path().native();
    Add({path.substr(prefix, path.size() - prefix - extension.size()), extension, entry.path()});
  }
}

void AssetCatalog::AddText(std::string key, std::string xml) {
  Add({std::move(key), std::string{kXml}, {}, std::move(xml)});
}

void AssetCatalog::Add(File file) {
  const std::string name{LastStep(file.Key)};
  // A multimap keeps equal names in the order they were added, and Find relies on that to let the
  // later file win.
  _filesByName.emplace(name, std::make_unique<File>(std::move(file)));
}

// With no extensions, any will do. Of two files with the same whole key, the later one counts.
AssetCatalog::File* AssetCatalog::Find(std::string_view key, Extensions extensions) const {
  // Lets callers write "coin.png" for "coin", but only with an extension they asked for.
  for (const std::string_view extension : extensions) {
    if (key.ends_with(extension)) key.remove_suffix(extension.size());
  }
  File* exact = nullptr;
  std::vector<File*> partial;
  const auto [first, last] = _filesByName.equal_range(LastStep(key));
  for (const auto& [name, file] : std::ranges::subrange(first, last)) {
    if (extensions.size() > 0 && std::ranges::count(extensions, file->Extension) == 0) continue;
    if (file->Key == key) exact = file.get();
    // The slash makes a short key match whole steps: "PopupView" does not find
    // "shop/ShopPopupView".
    if (file->Key.ends_with(fmt::format("/{}", key))) partial.push_back(file.get());
  }
  // A whole key wins over partial matches, so a file at the top of a folder can be reached even if
  // deeper ones share its name.
  if (exact || partial.empty()) return exact;
  // Matches with the same Key are versions of one asset, of which the last is returned. Without
  // extensions there is no such error, so Contains can answer for a short key that fits several
  // files.
  if (extensions.size() > 0 && partial.front()->Key != partial.back()->Key) {
    throw AssetError(fmt::format("the key '{}' could be {} or {}", key, partial.front()->ShownName,
                                 partial.back()->ShownName));
  }
  return partial.back();
}

AssetCatalog::File& AssetCatalog::Require(std::string_view key, Extensions extensions) const {
  File* file = Find(key, extensions);
  if (!file) throw AssetError(fmt::format("there is no asset '{}'", key));
  return *file;
}

bool AssetCatalog::Contains(std::string_view key) const { return Find(key, {}) != nullptr; }

std::vector<std::string> AssetCatalog::KeysWithLabel(std::string_view label) const {
  // Slashes on both sides match whole folder names only. The label "shop" finds
  // "shop/popups/Sale", but not "ui/shop", where it is the file's name. The set merges files that
  // differ only in extension.
  const std::string folder = fmt::format("/{}/", label);
  std::set<std::string> keys;
  for (const auto& [name, file] : _filesByName) {
    if (("/" + file->Key).find(folder) != std::string::npos) keys.insert(file->Key);
  }
  return {keys.begin(), keys.end()};
}

std::optional<fs::path> AssetCatalog::FindFile(std::string_view key, Extensions extensions) const {
  const File* file = Find(key, extensions);
  // For a file added by AddText the path is empty.
  return file ? std::optional{file->Path} : std::nullopt;
}

fs::path AssetCatalog::RequireFile(std::string_view key, Extensions extensions) const {
  return Require(key, extensions).Path;
}

const AssetElement& AssetCatalog::LoadXml(std::string_view key) {
  return Xml(Require(key, {kXml}));
}

const AssetElement& AssetCatalog::Xml(File& file) {
  if (!file.Xml) {
    file.Xml = AssetElement::FromXml(file.Text ? *file.Text : ReadFile(file.Path), file.ShownName);
  }
  return *file.Xml;
}

bool AssetCatalog::IsAsset(File& file) {
  // The root tag decides, so this parses the file if need be. A registered type without Make is a
  // component, and a file with such a root is not an asset.
  const TypeRegistry::Entry* type = _types.Find(Xml(file).Tag);
  return type && type->Make;
}

std::shared_ptr<Asset> AssetCatalog::LoadAsset(std::string_view key) {
  File& file = Require(key, {kXml});
  if (!file.LoadedAsset) {
    const LoadGuard guard(file.IsLoading, key);
    // Assigned only after reading succeeds, so a failed load leaves nothing cached and the next
    // call tries again.
    file.LoadedAsset = FieldReader(_types).MakeAsset(Xml(file), std::string{LastStep(file.Key)});
  }
  return file.LoadedAsset;
}

std::vector<std::shared_ptr<Asset>> AssetCatalog::LoadAssets(std::string_view label) {
  std::vector<std::shared_ptr<Asset>> assets;
  for (const std::string& key : KeysWithLabel(label)) {
    // A label also covers pictures and templates, so a key may have no XML file or one that is no
    // asset.
    File* file = Find(key, {kXml});
    if (file && IsAsset(*file)) assets.push_back(LoadAsset(key));
  }
  return assets;
}

void AssetCatalog::ThrowWrongType(std::string_view key, const std::type_info& type) {
  throw AssetError(fmt::format("the asset '{}' is not a {}", key, ShortTypeName(type)));
}

SceneObject& AssetCatalog::LoadTemplate(std::string_view key) {
  File& file = Require(key, {kXml});
  if (!file.Original) {
    const LoadGuard guard(file.IsLoading, key);
    // Passes the file's whole key, since the caller's may be shortened or carry the extension.
    file.Original = &BuildObject(*PlanObject(*this, file.Key), _types, _originals);
  }
  return *file.Original;
}

Task<Handle<SceneObject>> AssetCatalog::LoadTemplateAsync(std::string key) {
  co_await NextFrame();
  co_return &LoadTemplate(key);
}

Task<Handle<SceneObject>> AssetCatalog::InstantiateAsync(std::string key, SceneObject* parent) {
  const Handle<SceneObject> watched = parent;
  co_await NextFrame();
  // The raw pointer only tells whether a parent was asked for; the handle, taken before the wait,
  // tells whether it still exists. A null parent is not a lost one.
  if (parent && !watched) throw OperationCanceled();
  co_return &Instantiate(key, parent);
}

Scene& AssetCatalog::LoadScene(std::string_view name, LoadMode mode) {
  const File* inScenes = Find(fmt::format("scenes/{}", name), {kXml});
  const std::string key{inScenes ? inScenes->Key : name};
  const AssetElement& root = LoadXml(key);
  if (root.Tag != "Scene") throw AssetError(root.Where, "a scene's root is <Scene>");
  // The template is loaded before OpenScene is entered, so a failure there leaves the open scenes
  // untouched.
  return World::Current().OpenScene(std::string{LastStep(key)}, mode, &LoadTemplate(key));
}

Task<> AssetCatalog::LoadSceneAsync(std::string name, LoadMode mode) {
  co_await NextFrame();
  LoadScene(name, mode);
}

std::vector<std::string> AssetCatalog::CheckAll() {
  std::set<std::string> problems;
  for (auto& [name, file] : _filesByName) {
    if (file->Extension != kXml) continue;
    try {
      if (Xml(*file).Tag == "Theme") {
        Theme::Current();
      } else if (IsAsset(*file)) {
        LoadAsset(file->Key);
      } else {
        LoadTemplate(file->Key);
      }
    } catch (const std::exception& failure) {
      // One broken file can fail many that use it; the set keeps identical messages once and sorts
      // them.
      problems.insert(failure.what());
    }
  }
  return {problems.begin(), problems.end()};
}

}  // namespace tessary
