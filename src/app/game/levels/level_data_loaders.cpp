/*
 * Answers board requests from downloads or from packaged files. Each GetBoard tries its own source
 * and on a miss passes the same input to the loader it holds as a backup, so a request runs down
 * the chain to the numbered boards, which answer even if only with an empty text. A miss on the
 * way is logged and not thrown. Pictures do not follow the chain: each GetSprite asks a single
 * source.
 */
#include "app/game/levels/level_data_loaders.h"

#include <fmt/format.h>

#include "app/game/levels/remote_level_download_controller.h"
#include "platform/core/files/file_io.h"
#include "platform/core/log/log.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

// Both the folder of the numbered boards and the catalogue label they are counted by, so folder
// and label must stay the same.
constexpr std::string_view kNumberedBoardsPath = "Boards";

// Packaged files are looked up in the catalogue's index, so no name can lead out of the assets.
std::optional<std::string> ReadPackagedBoard(const std::string& path) {
  // A file that cannot be read is logged and then counts as missing, which lets the callers go on
  // to their fallback.
  try {
    if (const auto file = AssetCatalog::Current().FindFile(path, {".json"}))
      return ReadFileText(*file);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
  return std::nullopt;
}

Sprite FindPackagedSprite(const std::string& name) { return Sprite::Find("Sprites/" + name); }

std::string NumberedName(int index) { return fmt::format("board_{}", index); }

std::string NumberedPath(int index) {
  return fmt::format("{}/{}", kNumberedBoardsPath, NumberedName(index));
}

}  // namespace

LoadedLevelData OldLevelDataLoader::GetBoard(LevelInput& levelInput) {
  const int progression = levelInput.ProgressionTracks.GetDefaultTrackProgression();
  std::string path = NumberedPath(progression);
  std::optional<std::string> text = ReadPackagedBoard(path);
  // Only a progression without a file of its own is looped, so the boards need not be counted
  // before then.
  if (!text) {
    path = NumberedPath(LoopedIndex(progression, GetTotalNumLevels()));
    text = ReadPackagedBoard(path);
  }
  // The name keeps the player's progression, while the path tells which file was tried last. At
  // progression 57 the name is "board_57" even if a looped file was read. The text is empty when
  // neither file was found.
  return {text.value_or(""), NumberedName(progression), "Local: " + path};
}

int OldLevelDataLoader::GetTotalNumLevels() {
  // Counted at the first need and kept for the life of this loader.
  if (!_numLevels)
    _numLevels =
        static_cast<int>(AssetCatalog::Current().KeysWithLabel(kNumberedBoardsPath).size());
  return *_numLevels;
}

Task<Sprite> OldLevelDataLoader::GetSprite(std::string name, std::string) {
  const Sprite sprite = FindPackagedSprite(name);
  if (!sprite) Log::Error("There is no packaged sprite named " + name);
  // The task is already complete, and it holds an empty sprite when none was found.
  return Task<Sprite>::Resolved(sprite);
}

LoadedLevelData LocalLevelDataLoader::GetBoard(LevelInput& levelInput) {
  // Asked for at each call, so a changed list counts from the next board on.
  const std::vector<std::string>& names = _levelData.GetLevels();
  // An empty list gives LoopedIndex no length to work with, so the backup answers before it is
  // called.
  if (names.empty()) return _backupLoader.GetBoard(levelInput);

  const std::string& name = names[LoopedIndex(
      levelInput.ProgressionTracks.GetDefaultTrackProgression(), std::ssize(names))];
  const std::string path = _path + "/" + name;
  if (auto text = ReadPackagedBoard(path)) return {std::move(*text), name, "Local: " + path};
  // A listed board that is missing points to a mismatch between setting and package, so it is
  // reported before the backup steps in.
  CrashReporter::LogException("Could not load local board with path: " + path);
  return _backupLoader.GetBoard(levelInput);
}

Task<Sprite> LocalLevelDataLoader::GetSprite(std::string name, std::string) {
  const Sprite sprite = FindPackagedSprite(name);
  if (!sprite) CrashReporter::LogException("Could not load local sprite with name: " + name);
  return Task<Sprite>::Resolved(sprite);
}

LoadedLevelData RemoteLevelDataLoader::GetBoard(LevelInput& levelInput) {
  if (auto level = _downloadController.GetBoard(levelInput)) return std::move(*level);
  Log::Error(
      "RemoteLevelDataLoader: Board not found in remote storage. Loading from local storage.");
  // The backup has a backup of its own, so this can still end at a numbered board.
  return _backupLevelLoader.GetBoard(levelInput);
}

Task<Sprite> RemoteLevelDataLoader::GetSprite(std::string name, std::string language) {
  return _downloadController.GetSprite(std::move(name), std::move(language));
}

}  // namespace tessary
