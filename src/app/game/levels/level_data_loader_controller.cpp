/*
 * Routes requests for boards and clue pictures to their source. LoadLevel goes straight to the
 * download controller, while GetBoard and GetSprite go through a loader picked by the type in the
 * settings. That loader is tried for at construction and again on each settings update, until one
 * brings loader settings.
 */
#include "app/game/levels/level_data_loader_controller.h"

#include "app/game/levels/remote_level_download_controller.h"
#include "platform/core/text/unicode.h"
#include "platform/services/reporting/crash_reporter.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

LevelDataLoaderController::LevelDataLoaderController(
    puzzle::CoreGameApplicationSetting& coreGameApplicationSetting,
    RemoteLevelDownloadController& downloadController, LevelDataApplicationSetting& levelData)
    : _coreGameApplicationSetting(coreGameApplicationSetting),
      _downloadController(downloadController),
      _levelData(levelData) {
  CreateInternalLoader();
  _coreGameApplicationSetting.OnSettingsUpdated.Subscribe(*this,
                                                          [this] { CreateInternalLoader(); });
}

void LevelDataLoaderController::CreateInternalLoader() {
  const auto& settings = _coreGameApplicationSetting.Settings().BoardLoaderSettings;
  // Once made, a loader is kept: a later change of type or path has no effect on this object.
  if (_internalLevelDataLoader || !settings) return;

  const std::string type = ToLower(settings->Type);
  // Built before the type is known because two branches need it: the remote loader takes a copy as
  // its backup, and the local branch uses a copy as the loader itself.
  const LocalLevelDataLoader local(settings->Path, _levelData);
  if (type == "remote") {
    _internalLevelDataLoader = std::make_unique<RemoteLevelDataLoader>(_downloadController, local);
  } else if (type == "local") {
    _internalLevelDataLoader = std::make_unique<LocalLevelDataLoader>(local);
  } else {
    // Any other type, a misspelt one included, ends up with the numbered boards.
    _internalLevelDataLoader = std::make_unique<OldLevelDataLoader>();
  }
}

Task<std::optional<LoadedLevelData>> LevelDataLoaderController::LoadLevel(LevelInput& levelInput) {
  return _downloadController.LoadBoard(levelInput);
}

LoadedLevelData LevelDataLoaderController::GetBoard(LevelInput& levelInput) {
  LoadedLevelData level = Loader().GetBoard(levelInput);
  // Set before the board is handed out, so that a crash while it is played can be traced to its
  // name and path.
  CrashReporter::SetCustomKey("LevelName", level.Name);
  CrashReporter::SetCustomKey("LevelPath", level.Path);
  return level;
}

Task<Sprite> LevelDataLoaderController::GetSprite(std::string name, std::string language) {
  return Loader().GetSprite(std::move(name), std::move(language));
}

}  // namespace tessary
