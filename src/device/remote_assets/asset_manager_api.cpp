/*
 * Serves each URL from memory, then disk, then the network, and tells listeners how it ended.
 * GetAssets asks FindOrLoad for each distinct URL, which returns a cached asset, decodes a stored
 * file or starts DownloadAsset. The asset's Status decides what follows: listeners of a
 * Downloading asset wait in _waiting until DownloadAsset raises their event, and others are called
 * at once. Failed assets are not kept in memory, so a later request tries again.
 */
#include "device/remote_assets/asset_manager_api.h"

#include <set>

#include "device/remote_assets/asset_manager_utils.h"
#include "foundation/logging/logger.h"
#include "platform/core/text/format.h"

namespace tessary::device {
namespace {

constexpr std::string_view kLogTag = "AssetManagerApi";
constexpr const char* kUnexpected = "Unexpected error in internal promise within AssetManager";

void LogError(std::string_view message) { DebugLogHandler().LogError(kLogTag, message); }
void LogWarning(std::string_view message) { DebugLogHandler().LogWarning(kLogTag, message); }

}  // namespace

AssetManagerApi::AssetManagerApi(std::unique_ptr<IDiskPersistence> diskPersistence,
                                 AssetHandlers assetHandlers,
                                 std::unique_ptr<IAssetDownloader> assetDownloader)
    : _diskPersistence(std::move(diskPersistence)),
      _assetHandlers(std::move(assetHandlers)),
      _assetDownloader(std::move(assetDownloader)) {}

void AssetManagerApi::Init(const AssetManagerConfig& config) {
  if (_isInitialized) return;
  // Init may be repeated after a failure, and the earlier error must not outlast a successful
  // attempt.
  _initializeError.reset();
  _fileType = config.FileType;
  try {
    // The pattern is built inside the try as well, because it throws for a file type that accepts
    // no extension.
    _diskPersistence->Init(config, AssetManagerUtils::GetFileNameSearchRegex(_fileType));
    _isInitialized = true;
  } catch (const AssetManagerException& failure) {
    _initializeError = failure;
    LogError(Format("Init() call resulted in initialization error: '{0}'", failure.what()));
  }
}

bool AssetManagerApi::ValidateInitialization() const {
  if (_initializeError) {
    LogError(Format("ValidateInitialization(): module has initialization error: '{0}'",
                    _initializeError->what()));
  } else if (!_isInitialized) {
    LogError(
        "ValidateInitialization(): module not initialized (Init() has not been called or an "
        "unexpected error occured).");
  }
  return _isInitialized;
}

std::vector<RemoteAssetPtr> AssetManagerApi::GetAssets(const std::vector<std::string>& urls,
                                                       const Owner& listener, Callback callback) {
  std::vector<RemoteAssetPtr> assets;
  if (!ValidateInitialization()) return assets;

  std::set<std::string_view> seen;
  for (const std::string& url : urls) {
    // A repeated URL gets neither a second asset nor a second callback: {a, b, a} yields two of
    // each. The views in `seen` point into `urls`, which outlives them.
    if (!seen.insert(url).second) continue;
    const RemoteAssetPtr asset = assets.emplace_back(FindOrLoad(url));
    if (!callback) continue;
    // Read after FindOrLoad has returned. A download that has already ended is no longer
    // Downloading, so its listener is called here and does not wait for an event that has passed.
    if (asset->Status == AssetStatus::Downloading) {
      _waiting[url].Subscribe(listener, callback);
    } else {
      callback(asset);
    }
  }
  return assets;
}

RemoteAssetPtr AssetManagerApi::GetAsset(const std::string& url, const Owner& listener,
                                         Callback callback) {
  const std::vector<RemoteAssetPtr> assets = GetAssets({url}, listener, std::move(callback));
  // Null only when the manager is not initialized; a refused URL still gives an asset, with Status
  // Error.
  return assets.empty() ? nullptr : assets.front();
}

Task<RemoteAssetPtr> AssetManagerApi::Fetch(const std::string& url) {
  const Promise<RemoteAssetPtr> fetched(*this);
  // With a null result the callback has not been called and will not be, so the promise is
  // resolved here or the task would never end.
  if (!GetAsset(url, *this, [fetched](const RemoteAssetPtr& asset) { fetched.Resolve(asset); }))
    fetched.Resolve(nullptr);
  return fetched;
}

void AssetManagerApi::DeleteFromDiskOtherAssetsThan(const std::vector<std::string>& urls) {
  if (ValidateInitialization()) _diskPersistence->DeleteOtherFilesThan(urls);
}

void AssetManagerApi::ResetMemoryCache() {
  if (!ValidateInitialization()) return;
  // Running downloads stay cached. Without their entry, a new request for the URL would start a
  // second download, and the first to end would call the listeners of both.
  std::erase_if(_memoryCache,
                [](const auto& entry) { return entry.second->Status != AssetStatus::Downloading; });
}

void AssetManagerApi::ForgetOtherAssetsThan(const std::vector<std::string>& urls) {
  if (!ValidateInitialization()) return;
  const std::set<std::string, std::less<>> kept(urls.begin(), urls.end());
  std::erase_if(_memoryCache, [&kept](const auto& entry) {
    return entry.second->Status != AssetStatus::Downloading && !kept.contains(entry.first);
  });
}

RemoteAssetPtr AssetManagerApi::FindOrLoad(const std::string& url) {
  if (const auto cached = _memoryCache.find(url); cached != _memoryCache.end())
    return cached->second;

  const RemoteAssetPtr asset = AssetManagerUtils::CreateAsset(url, _fileType, _assetHandlers);
  // Refused assets are not cached, so each request for such a URL builds a new one.
  if (asset->Status == AssetStatus::Error) return asset;

  // Cached before the download starts, so that later requests join it, and so that Fail finds the
  // entry to erase even if the download ends at once.
  _memoryCache[url] = asset;
  if (_diskPersistence->FileExists(url)) {
    if (GetFromDisk(*asset)) return asset;
    // Removed first, so that a failed download does not leave the unreadable file to be tried
    // again.
    _diskPersistence->DeleteFile(url);
    LogWarning("Downloading asset after unsuccessfully getting it from disk");
  }
  // Nobody awaits this task; its outcome reaches callers through Status and the event in _waiting.
  DownloadAsset(asset).Forget();
  return asset;
}

bool AssetManagerApi::GetFromDisk(RemoteAsset& asset) {
  const std::optional<Bytes> bytes = _diskPersistence->GetBytesFromFile(asset.Url);
  if (!bytes) return false;
  try {
    _assetHandlers.at(asset.Type)->Decode(asset, *bytes);
  } catch (const AssetManagerException& failure) {
    LogWarning(Format("{0}. Thus deleting file from disk", failure.what()));
    return false;
  }
  asset.Status = AssetStatus::Ready;
  return true;
}

Task<> AssetManagerApi::DownloadAsset(RemoteAssetPtr asset) {
  // Set before the first co_await, because GetAssets reads it as soon as FindOrLoad returns.
  asset->Status = AssetStatus::Downloading;
  try {
    co_await _assetDownloader->Download(asset, _assetHandlers.at(asset->Type));
    asset->Status = AssetStatus::Ready;
    Store(*asset);
    // The file holds them from here on.
    asset->Bytes.clear();
    asset->Bytes.shrink_to_fit();
  } catch (const AssetManagerException& failure) {
    // An expected failure passes its own message to the asset. The handler below gives the asset
    // only the general text and keeps the cause in the log.
    LogError(Format("Promise rejected with Exception: '{0}'", failure.what()));
    Fail(*asset, failure.what());
  } catch (const std::exception& failure) {
    LogError(Format("{0}. Origin Exception: '{1}'", kUnexpected, failure.what()));
    Fail(*asset, kUnexpected);
  }
  // Runs after success and failure alike. The entry is taken out before the listeners are called,
  // so one that requests the same URL again subscribes to a new event and not to the one being
  // raised. Without listeners there is no entry.
  if (const auto waiting = _waiting.extract(asset->Url)) waiting.mapped().RaiseGuarded(asset);
}

void AssetManagerApi::Store(const RemoteAsset& asset) {
  // Encode gives no bytes for a format it cannot write. An empty text ends up here too.
  if (asset.Bytes.empty()) {
    LogWarning("Could not encode the asset, thus it will not be saved to disk");
  } else {
    _diskPersistence->SaveBytesToFile(asset.Url, asset.Bytes);
  }
}

void AssetManagerApi::Fail(RemoteAsset& asset, std::string message) {
  asset.Status = AssetStatus::Error;
  asset.ErrorMessage = std::move(message);
  // The next request then starts afresh, while those who hold this asset keep it with its error.
  // DownloadAsset's own pointer keeps `asset` valid past the erase.
  _memoryCache.erase(asset.Url);
}

}  // namespace tessary::device
