// Delivers images and texts by URL: from memory, else from disk, else by a download, after which
// both keep them. The caller gets the asset at once, and a call when it is ready or has failed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/remote_assets/asset_handlers.h"
#include "device/remote_assets/disk_persistence.h"
#include "platform/core/events/event.h"

namespace tessary::device {

// Before a successful Init every operation logs an error, gives nothing and calls nobody.
class IAssetManagerApi {
 public:
  // Called once for each asset while `listener` lives; within the request unless it is downloaded.
  using Callback = std::function<void(const RemoteAssetPtr&)>;

  virtual ~IAssetManagerApi() = default;

  virtual bool IsInitialized() const = 0;
  virtual const std::optional<AssetManagerException>& InitializeError() const = 0;
  bool HasInitializeError() const { return InitializeError().has_value(); }
  // Only the first one that succeeds counts.
  virtual void Init(const AssetManagerConfig& config) = 0;

  // One asset for each distinct URL, in their order. The callback may be empty.
  virtual std::vector<RemoteAssetPtr> GetAssets(const std::vector<std::string>& urls,
                                                const Owner& listener, Callback callback) = 0;
  virtual RemoteAssetPtr GetAsset(const std::string& url, const Owner& listener,
                                  Callback callback = {}) = 0;
  virtual void WarmupAssets(const std::vector<std::string>& urls) = 0;
  virtual void DeleteFromDiskOtherAssetsThan(const std::vector<std::string>& urls) = 0;
};

class AssetManagerApi : public IAssetManagerApi, public Owner {
 public:
  explicit AssetManagerApi(
      std::unique_ptr<IDiskPersistence> diskPersistence = std::make_unique<DiskPersistence>(),
      AssetHandlers assetHandlers = CreateAssetHandlers(),
      std::unique_ptr<IAssetDownloader> assetDownloader = std::make_unique<AssetDownloader>());

  bool IsInitialized() const override { return _isInitialized; }
  const std::optional<AssetManagerException>& InitializeError() const override {
    return _initializeError;
  }
  void Init(const AssetManagerConfig& config) override;
  std::vector<RemoteAssetPtr> GetAssets(const std::vector<std::string>& urls, const Owner& listener,
                                        Callback callback) override;
  RemoteAssetPtr GetAsset(const std::string& url, const Owner& listener,
                          Callback callback = {}) override;
  void WarmupAssets(const std::vector<std::string>& urls) override { GetAssets(urls, *this, {}); }
  void DeleteFromDiskOtherAssetsThan(const std::vector<std::string>& urls) override;

  // GetAsset as a task. It always ends: with null, if the manager is not initialized.
  Task<RemoteAssetPtr> Fetch(const std::string& url);
  // Files stay, and downloads go on.
  void ResetMemoryCache();
  // The same for all but the assets at `urls`.
  void ForgetOtherAssetsThan(const std::vector<std::string>& urls);

 private:
  bool ValidateInitialization() const;
  RemoteAssetPtr FindOrLoad(const std::string& url);
  bool GetFromDisk(RemoteAsset& asset);
  Task<> DownloadAsset(RemoteAssetPtr asset);
  void Store(const RemoteAsset& asset);
  void Fail(RemoteAsset& asset, std::string message);

  std::unique_ptr<IDiskPersistence> _diskPersistence;
  AssetHandlers _assetHandlers;
  std::unique_ptr<IAssetDownloader> _assetDownloader;
  std::map<std::string, RemoteAssetPtr> _memoryCache;
  // By the URL of each running download: those who wait for its end.
  std::map<std::string, Event<RemoteAssetPtr>> _waiting;
  FileType _fileType = FileType::Any;
  std::optional<AssetManagerException> _initializeError;
  bool _isInitialized = false;
};

}  // namespace tessary::device
