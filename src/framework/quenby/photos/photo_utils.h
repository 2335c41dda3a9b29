// Conversions between decoded pictures, the sprites that screens show, and JPEG bytes.
#pragma once

#include <string>

#include "platform/engine/draw/sprite.h"

namespace tessary::quenby::PhotoUtils {

inline constexpr int JpgQuality = 100;

Sprite ConvertToSprite(const Bitmap& texture, std::string name = {});
std::string TextureToBytes(const Bitmap& texture);
std::string SpriteToBytes(const Sprite& sprite);

}  // namespace tessary::quenby::PhotoUtils
