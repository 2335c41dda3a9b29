// Keeps the boards around the player's position, and their clue pictures, on disk, and hands them
// out. Failures are reported and absorbed: the caller gets nothing, and falls back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game/levels/boards_prewarm_data.h"
#include "app/game/levels/boards_sequence_data.h"
#include "app/game/levels/level_asset_manager.h"
#include "foundation/scopes/initialization_adapter.h"

namespace tessary {
namespace puzzle {
class CoreGameApplicationSetting;
}

class CoreMetaProgressionUserStateModel;
class LanguageSystem;

class RemoteLevelDownloadController final : public Owner {
 public:
  RemoteLevelDownloadController(puzzle::CoreGameApplicationSetting& coreGameApplicationSetting,
                                RemoteLevelDataApplicationSetting& remoteLevelData,
                                CoreMetaProgressionUserStateModel& userStateModel,
                                const RemoteAssetManagerConfigs& remoteAssetManagerConfigs,
                                LanguageSystem& languageSystem);

  // Opens the caches, and downloads ahead from the moment the settings are there. Only the first
  // call counts.
  void Init();

  // Both set the input's BoardBucket before they return. The first waits for a download; the second
  // only starts it.
  Task<std::optional<LoadedLevelData>> LoadBoard(LevelInput& levelInput);
  std::optional<LoadedLevelData> GetBoard(LevelInput& levelInput);
  // No picture when it cannot be had.
  Task<Sprite> GetSprite(std::string name, std::string language);
  bool WillLoopLevels(const LevelInput&) const { return true; }

  // One run of downloading ahead. It ends at once while another is under way.
  Task<> DownloadBoards();
  // Forgets what is in memory and downloads ahead anew.
  Task<> ForceCacheRefresh();
  // A run has ended, though it may have had to skip some files.
  bool RemoteLevelsDownloaded() const { return _remoteLevelsDownloaded; }

 private:
  Task<> WaitForSettings();
  Task<> Prewarm();
  Task<> DownloadAround(ProgressionTracks tracks, std::string language);
  Task<> DownloadImages(std::vector<std::string> urls);
  std::optional<BoardFileData> ChooseBoard(LevelInput& levelInput) const;
  Task<std::optional<LoadedLevelData>> FetchBoard(std::optional<BoardFileData> file);

  puzzle::CoreGameApplicationSetting& _coreGameApplicationSetting;
  RemoteLevelDataApplicationSetting& _remoteLevelData;
  CoreMetaProgressionUserStateModel& _userStateModel;
  const RemoteAssetManagerConfigs& _remoteAssetManagerConfigs;
  LanguageSystem& _languageSystem;
  BoardsSequenceData _boardsSequenceData;
  BoardsPrewarmData _boardsPrewarmData;
  LevelAssetManager _boardAssetManager;
  LevelAssetManager _spriteAssetManager;
  std::map<std::string, Sprite> _sprites;
  Task<> _prewarm;
  bool _initialized = false;
  bool _remoteLevelsDownloaded = false;
};

// Holds start-up until the first boards are on disk.
class RemoteLevelsInitializationAdapter final : public InitializationAdapter {
 public:
  explicit RemoteLevelsInitializationAdapter(RemoteLevelDownloadController& downloadController)
      : _downloadController(downloadController) {}

  void BeforeInitialize() override { _downloadController.Init(); }
  Task<> Initialize() override;

 private:
  RemoteLevelDownloadController& _downloadController;
};

}  // namespace tessary
