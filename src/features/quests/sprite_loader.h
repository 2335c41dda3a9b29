// Keeps the icons of the quest screens by asset key, so that the quest list and the reward bar
// share them. A sprite holds its own share of the picture, so emptying the cache takes nothing
// away from a screen that still shows it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/draw/sprite.h"

namespace tessary::quests {

class SpriteLoader {
 public:
  using Callback = std::function<void(Sprite)>;

  // Calls back at once with the cached picture, else once the reference has loaded. A reference
  // that cannot load calls back never, and logs why.
  void LoadSprite(const Sprite& assetReference, const std::string& assetKey, Callback onLoaded);
  void LoadTexture(const Sprite& assetReference, const std::string& assetKey, Callback onLoaded);
  std::optional<Sprite> TryGetTexture(const std::string& assetKey) const;
  void ClearCache() { _loadedTextures.clear(); }

 private:
  std::map<std::string, Sprite, std::less<>> _loadedTextures;
};

}  // namespace tessary::quests
