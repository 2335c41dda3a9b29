/*
 * Sprites become bytes by way of a bitmap, so both kinds of picture are encoded at the same JPEG
 * quality.
 */
#include "framework/quenby/photos/photo_utils.h"

namespace tessary::quenby::PhotoUtils {

Sprite ConvertToSprite(const Bitmap& texture, std::string name) {
  return Sprite::FromBitmap(texture, std::move(name));
}

std::string TextureToBytes(const Bitmap& texture) { return texture.EncodeJpeg(JpgQuality); }

std::string SpriteToBytes(const Sprite& sprite) { return TextureToBytes(sprite.ToBitmap()); }

}  // namespace tessary::quenby::PhotoUtils
