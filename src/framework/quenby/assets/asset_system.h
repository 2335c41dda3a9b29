// Finds the display data of shop items and the like, through the handlers that features register.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/lifetime/owner.h"

namespace tessary::quenby {

class IAssetData {
 public:
  virtual ~IAssetData() = default;
  virtual std::string AssetType() const = 0;
};

using AssetDataPtr = std::shared_ptr<const IAssetData>;

// Implemented by an Owner.
class IAssetHandler {
 public:
  virtual ~IAssetHandler() = default;
  virtual std::vector<std::string> HandledAssetTypes() const = 0;
  virtual AssetDataPtr GetAsset(const std::string& assetType, const std::string& assetId) = 0;
};

class IAssetSystem {
 public:
  virtual ~IAssetSystem() = default;
  // Null for a type that nobody handles.
  virtual AssetDataPtr GetAsset(const std::string& assetType, const std::string& assetId) = 0;
  // The first handler of a type keeps it.
  virtual void RegisterAssetHandler(IAssetHandler& assetHandler) = 0;
};

class AssetSystem final : public IAssetSystem {
 public:
  AssetDataPtr GetAsset(const std::string& assetType, const std::string& assetId) override;
  void RegisterAssetHandler(IAssetHandler& assetHandler) override;

 private:
  std::map<std::string, Handle<IAssetHandler>> _assetHandlers;
};

}  // namespace tessary::quenby
