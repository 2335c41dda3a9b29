// Where every game's board comes from. Await LoadLevel, and if that gives nothing take GetBoard.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game/levels/level_data_loaders.h"

namespace tessary {
namespace puzzle {
class CoreGameApplicationSetting;
}

class LevelDataLoaderController final : public IClueSpriteSource, public Owner {
 public:
  LevelDataLoaderController(puzzle::CoreGameApplicationSetting& coreGameApplicationSetting,
                            RemoteLevelDownloadController& downloadController,
                            LevelDataApplicationSetting& levelData);

  // A remote board, whichever loader is configured. Both set the input's BoardBucket before they
  // return, and keep no reference to it.
  Task<std::optional<LoadedLevelData>> LoadLevel(LevelInput& levelInput);
  // At once, from the configured loader or its fallbacks.
  LoadedLevelData GetBoard(LevelInput& levelInput);

  Task<Sprite> GetSprite(std::string name, std::string language) override;

 private:
  void CreateInternalLoader();
  IInternalLevelDataLoader& Loader() {
    return _internalLevelDataLoader ? *_internalLevelDataLoader : _standIn;
  }

  puzzle::CoreGameApplicationSetting& _coreGameApplicationSetting;
  RemoteLevelDownloadController& _downloadController;
  LevelDataApplicationSetting& _levelData;
  // Chosen by the first loader settings of the run. The stand-in serves until they come.
  std::unique_ptr<IInternalLevelDataLoader> _internalLevelDataLoader;
  OldLevelDataLoader _standIn;
};

}  // namespace tessary
