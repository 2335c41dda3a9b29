// The downloadable pictures and texts of a happening type's happenings, by the happening's
// definition id, so that every run of one happening shares them. Only ".png" and ".json" files are
// taken; a happening's files are asked for together and waited for at most ten seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/happenings/happening_data.h"
#include "device/remote_assets/asset_manager_api.h"

namespace tessary {

// By resource name without its extension; null for an answer of another kind.
using HappeningImageAssets = std::map<std::string, std::shared_ptr<const device::ImageAsset>>;
using HappeningTextAssets = std::map<std::string, std::shared_ptr<const device::TextAsset>>;

// One happening's files. Answers that come after the wait still land in its maps.
class HappeningsAssetLoad final : public Owner {
 public:
  inline static constexpr Seconds kLongestWait = 10s;

  HappeningsAssetLoad(const std::vector<vantor::HappeningAsset>& resources,
                      device::IAssetManagerApi& assetManager);

  // The maps as they stand once all have answered, or after the longest wait.
  Task<> WaitForLoad();
  void OnAssetLoad(const std::string& name, const device::RemoteAssetPtr& asset);

  static bool IsPngFile(std::string_view name);
  static bool IsJsonFile(std::string_view name);

  const std::shared_ptr<HappeningImageAssets> ImageAssets =
      std::make_shared<HappeningImageAssets>();
  const std::shared_ptr<HappeningTextAssets> TextAssets = std::make_shared<HappeningTextAssets>();

 private:
  int _assetsRemaining = 0;
};

class HappeningsAssets final : public Owner {
 public:
  using AssetManagerFactory = std::function<std::unique_ptr<device::IAssetManagerApi>()>;

  explicit HappeningsAssets(AssetManagerFactory factory = {});

  // One happening after the other; `completed` runs once at the end, also after a failure.
  Task<> LoadAssets(std::vector<vantor::HappeningData> happenings,
                    const device::AssetManagerConfig& config, std::function<void()> completed);

  // Empty when nothing was loaded for that happening.
  const HappeningImageAssets& GetImageAssets(std::int64_t happeningId) const;
  const HappeningTextAssets& GetTextAssets(std::int64_t happeningId) const;

  std::map<std::int64_t, std::shared_ptr<HappeningImageAssets>> ImageAssets;
  std::map<std::int64_t, std::shared_ptr<HappeningTextAssets>> TextAssets;

 private:
  Task<> LoadEach(std::vector<vantor::HappeningData> happenings, device::IAssetManagerApi* manager,
                  std::function<void()> completed);

  AssetManagerFactory _factory;
  // Kept, with their loads, so that late answers still arrive.
  std::vector<std::unique_ptr<device::IAssetManagerApi>> _managers;
  std::vector<std::unique_ptr<HappeningsAssetLoad>> _loads;
};

}  // namespace tessary
