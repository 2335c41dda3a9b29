/*
 * Routes each lookup to the handler registered for its asset type. An entry whose handle tests
 * false counts as no handler.
 */
#include "framework/quenby/assets/asset_system.h"

namespace tessary::quenby {

AssetDataPtr AssetSystem::GetAsset(const std::string& assetType, const std::string& assetId) {
  const auto found = _assetHandlers.find(assetType);
  const bool isHandled = found != _assetHandlers.end() && found->second;
  return isHandled ? found->second->GetAsset(assetType, assetId) : nullptr;
}

void AssetSystem::RegisterAssetHandler(IAssetHandler& assetHandler) {
  for (const std::string& type : assetHandler.HandledAssetTypes()) {
    // Indexing adds an empty handle for a new type, and an entry that tests false can be filled
    // again.
    if (auto& handler = _assetHandlers[type]; !handler) handler = assetHandler;
  }
}

}  // namespace tessary::quenby
