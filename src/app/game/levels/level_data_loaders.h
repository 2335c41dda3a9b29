// The three sources of a board that answer at once. Each falls back to the next: downloaded boards,
// the packaged boards that a setting lists, the packaged boards that are numbered.
#pragma once

#include <optional>
#include <string>

#include "app/shell/game/clue_sprite_source.h"
#include "app/shell/settings/level_data_settings.h"

namespace tessary {

class RemoteLevelDownloadController;

class IInternalLevelDataLoader : public IClueSpriteSource {
 public:
  virtual LoadedLevelData GetBoard(LevelInput& levelInput) = 0;
};

class OldLevelDataLoader final : public IInternalLevelDataLoader {
 public:
  LoadedLevelData GetBoard(LevelInput& levelInput) override;
  Task<Sprite> GetSprite(std::string name, std::string language) override;

 private:
  int GetTotalNumLevels();

  std::optional<int> _numLevels;
};

class LocalLevelDataLoader final : public IInternalLevelDataLoader {
 public:
  // `path` is the folder among the game's assets.
  LocalLevelDataLoader(std::string path, const LevelDataApplicationSetting& levelData)
      : _path(std::move(path)), _levelData(levelData) {}

  LoadedLevelData GetBoard(LevelInput& levelInput) override;
  Task<Sprite> GetSprite(std::string name, std::string language) override;

 private:
  std::string _path;
  const LevelDataApplicationSetting& _levelData;
  OldLevelDataLoader _backupLoader;
};

class RemoteLevelDataLoader final : public IInternalLevelDataLoader {
 public:
  RemoteLevelDataLoader(RemoteLevelDownloadController& downloadController,
                        LocalLevelDataLoader backupLevelLoader)
      : _downloadController(downloadController), _backupLevelLoader(std::move(backupLevelLoader)) {}

  LoadedLevelData GetBoard(LevelInput& levelInput) override;
  Task<Sprite> GetSprite(std::string name, std::string language) override;

 private:
  RemoteLevelDownloadController& _downloadController;
  LocalLevelDataLoader _backupLevelLoader;
};

}  // namespace tessary
