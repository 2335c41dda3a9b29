// The remote asset manager as boards and clue pictures need it: with a disk cache that tells files
// apart by their whole path, and with a check that a text is a board that can be played.
#pragma once

#include <memory>

#include "device/remote_assets/asset_manager_api.h"

namespace tessary {

class RemoteAssetManagerConfigs final : public Asset {
 public:
  void Describe(Fields& f) override;

  std::shared_ptr<device::AssetManagerConfig> BoardsConfig;
  std::shared_ptr<device::AssetManagerConfig> ImagesConfig;
};

// Knows a URL by the end of its path, so a file is still found when the server has moved. One that
// is no longer wanted is spared until it has reached the configured age.
class LevelDiskPersistence final : public device::DiskPersistence {
 public:
  void Init(const device::AssetManagerConfig& config,
            const std::string& fileNameSearchRegex) override;
  std::string ShortenAndSanitizeFileName(const std::string& url) const override;

 private:
  bool Spares(std::optional<std::chrono::seconds> age) const override {
    return !age || *age <= _minAgeForDeletion;
  }

  std::chrono::days _minAgeForDeletion{};
};

// To it a broken board is a failed download, or a corrupt file to fetch again.
class LevelAssetManager final : public device::AssetManagerApi {
 public:
  LevelAssetManager();
};

}  // namespace tessary
