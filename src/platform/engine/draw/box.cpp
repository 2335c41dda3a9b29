/*
 * Paints a box from back to front: shadow, lip, fill, then border, leaving out those that are not
 * set. With a sprite, painting goes to the image instead. The opaque bounds start from the same
 * rectangle and lip, and leave out what may show through.
 */
#include "platform/engine/draw/box.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Color kLipShade{0.76f, 0.76f, 0.78f, 1};

}  // namespace

void Box::Describe(Fields& f) {
  Image::Describe(f);
  f("Gradient", _gradient)("Hollow", _hollow)("Border", _border)("BorderColor", _borderColor);
  f("Lip", _lip)("LipColor", _lipColor)("Shadow", _shadow)("ShadowColor", _shadowColor);
}

void Box::Paint(Painter& painter) {
  if (GetSprite()) return Image::Paint(painter);
  const Rect rect = FilledPart(GetTransform().LocalRect());
  if (rect.IsEmpty()) return;

  // Snapping would turn a small circle into an egg.
  const bool isCircle = 2 * Radius() >= std::max(rect.Width(), rect.Height());
  const auto shape = [&](const Rect& bounds) {
    return Rounded(isCircle ? bounds : painter.Snapped(bounds));
  };
  // The lip takes at most half the height, so a face remains: a lip of 30 on a box 40 high leaves
  // 20.
  const RoundedRect face = shape(rect.Inset({.Bottom = std::min(_lip, rect.Height() / 2)}));
  const Color bottom = _gradient ? Faded(*_gradient) : GetColor();

  painter.UsePlain();
  if (_shadow > 0) Rounded(rect.Moved({0, -_shadow})).Fill(painter, {Faded(_shadowColor)}, _shadow);
  if (_lip > 0)
    shape(rect).FillBelow(painter, face, _lipColor ? Faded(*_lipColor) : bottom * kLipShade);
  if (!_hollow) {
    // Under a border the fill stops short, or it would tinge the border's fading edge.
    const float tuck = _border > 0 && _borderColor.A == 1 ? _border / 2 : 0;
    RoundedRect{face.Bounds.Expanded(-tuck), face.Radius - tuck, face.Round}.Fill(
        painter, {GetColor(), bottom});
  }
  if (_border > 0) face.Stroke(painter, _border, Faded(_borderColor));
}

// The shadow is moved down by its size and blurred by as much again, so 10 may reach 20 below.
Rect Box::PaintBounds() const { return GetTransform().LocalRect().Expanded(2 * _shadow); }

Rect Box::OpaqueBounds() const {
  const Color bottom = _gradient ? *_gradient : GetColor();
  if (GetSprite() || _hollow || GetColor().A < 1 || bottom.A < 1) return {};
  const Rect rect = FilledPart(GetTransform().LocalRect());
  // Within the rounded corners, and above the lip.
  const Rect face = rect.Inset({.Bottom = std::min(_lip, rect.Height() / 2)});
  // A square is left out at each corner, so for a circle nothing remains and the result is empty.
  const float corner = std::min(Radius(), std::min(face.Width(), face.Height()) / 2);
  const Rect inner = face.Inset({corner, corner, corner, corner});
  return inner.IsEmpty() ? Rect{} : inner;
}

}  // namespace tessary
