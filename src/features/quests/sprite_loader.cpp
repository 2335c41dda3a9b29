#include "features/quests/sprite_loader.h"

#include "foundation/logging/cdebug.h"

namespace tessary::quests {

void SpriteLoader::LoadSprite(const Sprite& assetReference, const std::string& assetKey,
                              Callback onLoaded) {
  if (const auto cached = TryGetTexture(assetKey)) return onLoaded(*cached);
  LoadTexture(assetReference, assetKey, std::move(onLoaded));
}

// The catalogue has read every picture by the time its asset is loaded, so a reference either
// has its picture now or never will.
void SpriteLoader::LoadTexture(const Sprite& assetReference, const std::string& assetKey,
                               Callback onLoaded) {
  if (!assetReference) {
    CDebug::LogError("Failed to load texture for asset: " + assetKey);
    return;
  }
  _loadedTextures.insert_or_assign(assetKey, assetReference);
  onLoaded(assetReference);
}

std::optional<Sprite> SpriteLoader::TryGetTexture(const std::string& assetKey) const {
  const auto found = _loadedTextures.find(assetKey);
  if (found == _loadedTextures.end()) return std::nullopt;
  return found->second;
}

}  // namespace tessary::quests
