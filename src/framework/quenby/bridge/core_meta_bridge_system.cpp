/*
 * Starts loading the scene that the contract names for either half. The load's task is forgotten,
 * so callers get no result; the contract is held by reference and must outlive the system.
 */
#include "framework/quenby/bridge/core_meta_bridge_system.h"

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::quenby {

void CoreMetaContract::Describe(Fields& f) {
  f("MainCoreScene", MainCoreScene)("MainMetaScene", MainMetaScene);
  f("MaxLevel", MaxLevel)("MinLevel", MinLevel);
}

void CoreMetaBridgeSystem::GoToCore() const {
  AssetCatalog::Current().LoadSceneAsync(_coreMetaContract.MainCoreScene).Forget();
}

void CoreMetaBridgeSystem::GoToMeta() const {
  AssetCatalog::Current().LoadSceneAsync(_coreMetaContract.MainMetaScene).Forget();
}

}  // namespace tessary::quenby
