/*
 * Builds a small, tinted copy of a picture and scales pictures until they cover the camera's view.
 * CustomSpriteEffect makes the copy and hands it to its SpriteScreenFit, which puts it on the
 * image and fits it. The fit is repeated when the screen is resized.
 */
#include "puzzle/view/common/sprite_effects.h"

#include <span>

#include "platform/engine/draw/image.h"
#include "platform/engine/draw/painter.h"
#include "platform/engine/draw/screen.h"

namespace tessary::puzzle {

namespace {

// So few pixels, stretched over the screen, are the blur.
constexpr float kBlurredHeight = 48;
constexpr float kWash = 0.7f;

Bitmap Washed(const Sprite& sprite, Color top, Color bottom) {
  // The width keeps the sprite's proportions, so 1920 by 1080 becomes 85 by 48. A very narrow
  // sprite still gets one pixel.
  const IVec2 size = glm::max(IVec2{sprite.Size() * kBlurredHeight / sprite.Size().y}, 1);
  Bitmap bitmap = sprite.Rasterise(size * 4).Resized(size);
  for (int y = 0; y < size.y; ++y) {
    const Color wash = Lerp(top, bottom, static_cast<float>(y) / kBlurredHeight);
    for (Pixel& pixel : std::span(bitmap.Row(y), size.x)) {
      const Color own = Color{1.0f * pixel.R, 1.0f * pixel.G, 1.0f * pixel.B} * (1 / 255.0f);
      pixel = Premultiplied(Lerp(own, wash, kWash).WithAlpha(1));
    }
  }
  return bitmap;
}

}  // namespace

void SpriteScreenFit::SetSprite(const Sprite& sprite) {
  RequireComponent<Image>().SetSprite(sprite);
  Fit();
}

void SpriteScreenFit::Start() {
  Screen::Resized().Subscribe(*this, [this] { Fit(); });
  if (_setSpriteOnStart) Fit();
}

void SpriteScreenFit::Fit() {
  Image& image = RequireComponent<Image>();
  if (!image.GetSprite()) return;
  // The native size has to be in place before the ratio is taken from it.
  image.SetNativeSize();
  const Vec2 scale = _camera->ViewSize() / GetTransform().Size();
  // The larger ratio leaves no gap: a 10 by 10 picture in a 20 by 10 view is doubled, and its
  // height runs over.
  GetTransform().SetLocalScale(std::max(scale.x, scale.y));
}

void CustomSpriteEffect::SetSprite(Sprite sprite, const Palette& palette) {
  if (!sprite) sprite = RequireComponent<Image>().GetSprite();
  if (!sprite) return;
  _screenFit->SetSprite(Sprite::FromBitmap(Washed(sprite, palette.Gradient_1, palette.Gradient_2),
                                           "sprite_with_blur_effect"));
}

void CustomSpriteEffect::Start() {
  if (_look) SetSprite(_look->Sprite_0, *_look->Palette);
}

}  // namespace tessary::puzzle
