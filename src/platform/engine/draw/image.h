// Shows a sprite in its object's rectangle, multiplied by its colour. Without one it shows nothing.
#pragma once

#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/rounded_rect.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

// Contain shows the whole picture undistorted; Cover fills the rectangle and crops the rest.
enum class ImageFit { Contain, Cover, Stretch };
TESSARY_ENUM(ImageFit, Contain, Cover, Stretch)

// Where a partly filled image grows from. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
TESSARY_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  void SetFit(ImageFit fit) { Change(_fit, fit); }

  // From 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
  void SetFillFrom(FillFrom from) { Change(_fillFrom, from); }

  // Of the corners.
  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

  // The borders, in the sprite's pixels, that keep their size while the middle stretches.
  void SetSlices(Insets slices) { Change(_slices, slices); }

  Vec2 PreferredSize(float /*width*/) const override { return _sprite.Size() / _pixelsPerUnit; }
  void SetNativeSize() { GetTransform().SetSize(PreferredSize(0)); }

  void Describe(Fields& f) override;

 protected:
  void Paint(Painter& painter) override;

  // What a straight fill leaves of `whole`: never so little that the corners would not fit.
  Rect FilledPart(const Rect& whole) const;
  RoundedRect Rounded(const Rect& rect) const { return {rect, _radius, _corners}; }

 private:
  Rect PictureArea() const;
  void PaintSliced(Painter& painter) const;
  void PaintSector(Painter& painter, const Rect& rect) const;

  Sprite _sprite;
  ImageFit _fit = ImageFit::Contain;
  float _fillAmount = 1;
  FillFrom _fillFrom = FillFrom::Left;
  float _radius = 0;
  Corners _corners = Corners::All;
  Insets _slices;
  float _pixelsPerUnit = 1;
};

}  // namespace tessary
