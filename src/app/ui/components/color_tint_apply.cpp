/*
 * Keeps the untinted picture beside a recoloured copy and puts the copy on the image.
 * UpdateMaterial may run every frame, and redoes the work only when the picture or the tint has
 * changed.
 */
#include "app/ui/components/color_tint_apply.h"

#include <cmath>
#include <span>

namespace tessary {
namespace {

Vec4 Channels(Color color) { return {color.R, color.G, color.B, color.A}; }

// Between the two greys the tints blend; beyond them the nearer tint darkens or lightens.
Vec4 TintOf(float grey, const ColorTint& tint) {
  // With greys 0.2 and 0.8, a grey of 0.9 gives share 1 and excess 0.1, which is added to the
  // colour but not to the alpha.
  const float share = InverseLerp(tint.Grey1, tint.Grey2, grey);
  const float excess = grey - Lerp(tint.Grey1, tint.Grey2, share);
  const Vec4 blend = Lerp(Channels(tint.Tint1), Channels(tint.Tint2), share);
  return glm::clamp(blend + Vec4{Vec3{excess}, 0}, 0.0f, 1.0f);
}

void Recolour(Bitmap& bitmap, const ColorTint& tint) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (Pixel& pixel : std::span(bitmap.Row(y), bitmap.Width())) {
      // Also keeps the division below from dividing by zero.
      if (pixel.A == 0) continue;
      // Colours are stored multiplied by alpha: 64, 64, 64 at alpha 128 is a grey of 0.5.
      const Vec4 color = TintOf((pixel.R + pixel.G + pixel.B) / (3.0f * pixel.A), tint);
      const float alpha = pixel.A * color.a;
      pixel = {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
    }
  }
}

}  // namespace

void ColorTintApply::SetColor(const ColorTint& newColorTint) {
  _colorTint = newColorTint;
  UpdateMaterial();
}

void ColorTintApply::UpdateMaterial() {
  Image* image = _colorTint ? GetComponent<Image>() : nullptr;
  if (!image || !image->GetSprite()) return;
  // A picture other than our own copy was set from outside and becomes the new original. Tinting
  // starts from that, so tints never pile up.
  if (image->GetSprite() != _tinted) {
    _original = image->GetSprite();
  } else if (_applied == _colorTint) {
    return;
  }
  _applied = _colorTint;
  _tinted = _original.Filtered([tint = *_colorTint](Bitmap& bitmap) { Recolour(bitmap, tint); });
  image->SetSprite(_tinted);
}

}  // namespace tessary
