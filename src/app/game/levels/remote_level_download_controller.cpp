/*
 * Chooses a board for a level input, fetches its text and turns it into level data, while a
 * background run downloads the boards and clue pictures around the player's progress. Init opens
 * both caches and waits for the settings; after that a new level index starts a run, and a changed
 * language empties the memory caches first. _prewarm holds the current run, so two never overlap.
 * LoadBoard, GetBoard and GetSprite go through the same two asset managers as the run, so Init
 * must come before them. The start-up adapter waits until the first run has ended.
 */
#include "app/game/levels/remote_level_download_controller.h"

#include <set>

#include "app/shell/language/language_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "foundation/logging/report_error.h"
#include "platform/core/async/waits.h"
#include "platform/services/reporting/crash_reporter.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {
namespace {

using device::AsReady;
using device::RemoteAssetPtr;

// Boards read between two frames: with 20 boards, the run gives way after the 8th and the 16th.
constexpr std::size_t kBoardsPerFrame = 8;

// Gives nothing unless the asset is a text that is ready, so a download that failed or is still
// going on looks the same to the caller.
std::optional<LoadedLevelData> AsLevel(const RemoteAssetPtr& asset, const BoardFileData& file) {
  const auto* board = AsReady<device::TextAsset>(asset);
  if (!board) return std::nullopt;
  return LoadedLevelData{board->Text, file.Name, file.Path};
}

void ReportIfFailed(const std::string& what, const RemoteAssetPtr& asset) {
  if (asset && asset->Status == device::AssetStatus::Error)
    ReportError(what + asset->Url + ". Error: " + asset->ErrorMessage);
}

}  // namespace

RemoteLevelDownloadController::RemoteLevelDownloadController(
    puzzle::CoreGameApplicationSetting& coreGameApplicationSetting,
    RemoteLevelDataApplicationSetting& remoteLevelData,
    CoreMetaProgressionUserStateModel& userStateModel,
    const RemoteAssetManagerConfigs& remoteAssetManagerConfigs, LanguageSystem& languageSystem)
    : _coreGameApplicationSetting(coreGameApplicationSetting),
      _remoteLevelData(remoteLevelData),
      _userStateModel(userStateModel),
      _remoteAssetManagerConfigs(remoteAssetManagerConfigs),
      _languageSystem(languageSystem),
      _boardsSequenceData(remoteLevelData),
      _boardsPrewarmData(remoteLevelData) {}

// The flag is swapped before anything else, so a second call can neither open the caches again nor
// subscribe twice.
void RemoteLevelDownloadController::Init() {
  if (std::exchange(_initialized, true)) return;
  _boardAssetManager.Init(*_remoteAssetManagerConfigs.BoardsConfig);
  _spriteAssetManager.Init(*_remoteAssetManagerConfigs.ImagesConfig);
  WaitForSettings().Forget();
}

Task<> RemoteLevelDownloadController::WaitForSettings() {
  if (!_coreGameApplicationSetting.Settings().BoardLoaderSettings ||
      !_remoteLevelData.HasSettings()) {
    co_await WhenAll(_coreGameApplicationSetting.OnSettingsUpdated.Next(*this),
                     _remoteLevelData.OnSettingsUpdated.Next(*this));
  }
  // The listeners are added only once the wait above is over, so they start no run before the
  // settings have arrived.
  _languageSystem.AddLanguageChangedListener(*this, [this] { return ForceCacheRefresh(); });
  _userStateModel.OnLevelIndexChanged.Subscribe(*this, [this] { DownloadBoards().Forget(); });
  DownloadBoards().Forget();
}

// Not a coroutine itself: ChooseBoard runs and fills in the bucket before the task is returned,
// and the reference to the caller's input is not kept across the download.
Task<std::optional<LoadedLevelData>> RemoteLevelDownloadController::LoadBoard(
    LevelInput& levelInput) {
  return FetchBoard(ChooseBoard(levelInput));
}

// Takes the file by value, since the coroutine still needs it after the wait, when the caller's
// copy may be gone.
Task<std::optional<LoadedLevelData>> RemoteLevelDownloadController::FetchBoard(
    std::optional<BoardFileData> file) {
  if (!file) co_return std::nullopt;
  co_return AsLevel(co_await _boardAssetManager.Fetch(file->Path), *file);
}

std::optional<LoadedLevelData> RemoteLevelDownloadController::GetBoard(LevelInput& levelInput) {
  const std::optional<BoardFileData> file = ChooseBoard(levelInput);
  if (!file) return std::nullopt;
  // Does not wait: a board that is not ready yet gives nothing now, and a later call can find it.
  const RemoteAssetPtr asset = _boardAssetManager.GetAsset(file->Path, *this);
  if (!asset || asset->Type != device::AssetType::Text)
    CrashReporter::LogException("Could not load remote board with path: " + file->Path);
  return AsLevel(asset, *file);
}

std::optional<BoardFileData> RemoteLevelDownloadController::ChooseBoard(
    LevelInput& levelInput) const {
  // Cleared first, so that a failed choice, or a file without a bucket, does not leave the bucket
  // of an earlier board in the input.
  levelInput.BoardBucket.clear();
  try {
    BoardFileData file = _boardsSequenceData.GetFileData(levelInput);
    if (file.Bucket) levelInput.BoardBucket = file.Bucket->ToString();
    return file;
  } catch (const std::runtime_error& failure) {
    ReportError(failure.what());
    return std::nullopt;
  }
}

// Pictures are kept by URL, so the same name in another language is a separate entry wherever its
// path differs. A failed fetch is not stored, and the next call tries again.
Task<Sprite> RemoteLevelDownloadController::GetSprite(std::string name, std::string language) {
  const std::string url = _boardsPrewarmData.GetSpritePath(name, language);
  if (const auto known = _sprites.find(url); known != _sprites.end()) co_return known->second;

  const RemoteAssetPtr asset = co_await _spriteAssetManager.Fetch(url);
  const auto* image = AsReady<device::ImageAsset>(asset);
  if (!image) co_return Sprite();
  co_return _sprites[url] = image->Texture;
}

Task<> RemoteLevelDownloadController::DownloadBoards() {
  if (!_remoteLevelData.HasSettings()) {
    ReportError("Remote level data settings are null. Cannot download boards.");
    return {};
  }
  // The caller gets an empty task here, not the one under way, so awaiting it does not wait for
  // that run. ForceCacheRefresh awaits _prewarm itself for this reason.
  if (!_prewarm.IsDone()) return {};
  return _prewarm = Prewarm();
}

Task<> RemoteLevelDownloadController::ForceCacheRefresh() {
  // A run that is under way serves the language that it began with.
  co_await _prewarm;
  _boardAssetManager.ResetMemoryCache();
  _spriteAssetManager.ResetMemoryCache();
  co_await DownloadBoards();
}

// Sets the flag after a reported failure too, since start-up waits on it and would otherwise hang
// when the boards cannot be had. The flag is not cleared again, so later runs hold nobody up.
Task<> RemoteLevelDownloadController::Prewarm() {
  try {
    co_await DownloadAround(_userStateModel.ProgressionTracks(), _languageSystem.GetLocale());
  } catch (const std::runtime_error& failure) {
    ReportError(failure.what());
  }
  _remoteLevelsDownloaded = true;
}

// Takes the tracks and language by value, so a change during the waits does not mix two positions
// or two languages in one run.
Task<> RemoteLevelDownloadController::DownloadAround(ProgressionTracks tracks,
                                                     std::string language) {
  // The list of boards is known up front, so old ones can go before the downloads. Pictures have
  // to wait until the end, because their URLs are found only by reading the boards.
  const auto boardUrls = _boardsPrewarmData.GetBoardPathsForPrewarming(tracks, language);
  _boardAssetManager.DeleteFromDiskOtherAssetsThan(boardUrls);
  // What the player has gone past is let go of in memory too, or it would grow game by game.
  _boardAssetManager.ForgetOtherAssetsThan(boardUrls);

  std::vector<std::string> allImageUrls;
  std::size_t read = 0;
  for (const std::string& url : boardUrls) {
    const RemoteAssetPtr asset = co_await _boardAssetManager.Fetch(url);
    ReportIfFailed("Could not download remote level: ", asset);
    if (const auto* board = AsReady<device::TextAsset>(asset)) {
      const auto imageUrls = _boardsPrewarmData.GetClueSpriteURLs(board->Text, language);
      allImageUrls.insert(allImageUrls.end(), imageUrls.begin(), imageUrls.end());
      co_await DownloadImages(imageUrls);
    }
    // Boards that are at hand cost no wait, but reading them all at once would cost a frame its
    // time; a frame takes a few, so that the start does not wait a frame for each.
    if (++read % kBoardsPerFrame == 0) co_await NextFrame();
  }
  _spriteAssetManager.DeleteFromDiskOtherAssetsThan(allImageUrls);
  _spriteAssetManager.ForgetOtherAssetsThan(allImageUrls);
  const std::set<std::string, std::less<>> around(allImageUrls.begin(), allImageUrls.end());
  // _sprites holds textures of its own, so clearing the asset manager alone would not let go of
  // them.
  std::erase_if(_sprites, [&around](const auto& known) { return !around.contains(known.first); });
}

Task<> RemoteLevelDownloadController::DownloadImages(std::vector<std::string> urls) {
  std::vector<Task<RemoteAssetPtr>> downloads;
  // Each fetch is requested before the first is awaited, so the pictures of a board need not be
  // asked for one after another.
  for (const std::string& url : urls) downloads.push_back(_spriteAssetManager.Fetch(url));
  for (const Task<RemoteAssetPtr>& download : downloads)
    ReportIfFailed("Could not download remote sprite: ", co_await download);
}

Task<> RemoteLevelsInitializationAdapter::Initialize() {
  co_await WaitUntil([this] { return _downloadController.RemoteLevelsDownloaded(); });
}

}  // namespace tessary
