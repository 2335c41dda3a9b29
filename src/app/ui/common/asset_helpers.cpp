/*
 * Starts both loads without waiting for them: the sprite is applied a frame later, the template
 * handed over when the catalogue has it.
 */
#include "app/ui/common/asset_helpers.h"

#include "platform/core/async/waits.h"

namespace tessary::AssetHelpers {

void LoadAndApplySprite(std::string key, Image& image) {
  // The closure owns the key, which it needs after this function has returned.
  NextFrame()
      .Then(image, [key = std::move(key), &image] { image.SetSprite(Sprite::Parse(key)); })
      .Forget();
}

void LoadObject(std::string key, std::function<void(SceneObject&)> callback) {
  AssetCatalog& assets = AssetCatalog::Current();
  assets.LoadTemplateAsync(std::move(key))
      .Then(assets,
            [callback = std::move(callback)](Handle<SceneObject> original) {
              if (callback) callback(*original);
            })
      .Forget();
}

}  // namespace tessary::AssetHelpers
