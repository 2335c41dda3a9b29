/*
 * Fits the general remote asset manager to levels by handing its base constructor two replaced
 * parts. One is a text handler that parses and validates each text as a board before the normal
 * decoding. The other is a disk cache with its own file names and its own rule for sparing old
 * files.
 */
#include "app/game/levels/level_asset_manager.h"

#include <algorithm>

#include "platform/core/text/url.h"
#include "platform/engine/assets/engine_fields.h"
#include "puzzle/model/level/level_data.h"

namespace tessary {
namespace {

constexpr std::size_t kLongestName = 100;
constexpr std::string_view kReplacedCharacters = "/:*?\"<>|";

class BoardAssetHandler final : public device::TextAssetHandler {
 public:
  void Decode(device::RemoteAsset& asset, ByteView bytes) const override {
    try {
      // This level serves only as a check and is dropped. The base class decodes the same bytes
      // again below.
      puzzle::LevelData level;
      level.InitBoard(AsText(bytes), false, false);
      level.Validate();
    } catch (const puzzle::InvalidLevel& failure) {
      // Translated into the asset manager's own exception type, with the URL added to tell which
      // file was bad.
      throw device::AssetManagerException(asset.Url + " is no board: " + failure.what());
    }
    TextAssetHandler::Decode(asset, bytes);
  }
};

device::AssetHandlers CreateLevelHandlers() {
  device::AssetHandlers handlers = device::CreateAssetHandlers();
  // Replaces the handler for texts alone.
  handlers[device::AssetType::Text] = std::make_shared<BoardAssetHandler>();
  return handlers;
}

}  // namespace

void RemoteAssetManagerConfigs::Describe(Fields& f) {
  f("BoardsConfig", BoardsConfig, kRequired)("ImagesConfig", ImagesConfig, kRequired);
}

void LevelDiskPersistence::Init(const device::AssetManagerConfig& config,
                                const std::string& fileNameSearchRegex) {
  // Set before the base class starts, so that Spares compares with the configured age and not with
  // zero.
  _minAgeForDeletion = std::chrono::days(config.MinDaysForDeletion);
  DiskPersistence::Init(config, fileNameSearchRegex);
}

std::string LevelDiskPersistence::ShortenAndSanitizeFileName(const std::string& url) const {
  // A URL that cannot be parsed falls back to the path of a default Url.
  std::string name = Url::TryParse(url).value_or(Url()).Path;
  std::ranges::replace_if(
      name, [](char c) { return kReplacedCharacters.find(c) != std::string_view::npos; }, '_');
  // The end is kept because it holds the file's own name: a path of 130 characters loses its first
  // 30.
  return name.size() > kLongestName ? name.substr(name.size() - kLongestName) : name;
}

LevelAssetManager::LevelAssetManager()
    : AssetManagerApi(std::make_unique<LevelDiskPersistence>(), CreateLevelHandlers()) {}

}  // namespace tessary
