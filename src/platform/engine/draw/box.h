// An image that needs no picture: a rounded box in its colour, with an optional gradient, border,
// lip and shadow. Most of the game's look is made of it. Given a sprite, it shows that instead.
#pragma once

#include <optional>

#include "platform/engine/draw/image.h"

namespace tessary {

class Box final : public Image {
 public:
  // The colour at the bottom; the box's own is then the one at the top.
  void SetGradient(std::optional<Color> bottom) { Change(_gradient, bottom); }

  void SetBorder(float width) { Change(_border, width); }
  Color BorderColor() const { return _borderColor; }
  void SetBorderColor(Color color) { Change(_borderColor, color); }

  // The darker edge below a pressable thing, within the rectangle. Unless it has a colour of its
  // own, it follows the box's.
  float Lip() const { return _lip; }
  void SetLip(float height) { Change(_lip, height); }
  void SetLipColor(std::optional<Color> color) { Change(_lipColor, color); }

  Rect OpaqueBounds() const override;
  void Describe(Fields& f) override;

 private:
  void Paint(Painter& painter) override;
  Rect PaintBounds() const override;
  // The box's alpha fades all its parts.
  Color Faded(Color color) const { return color.WithAlpha(color.A * Alpha()); }

  std::optional<Color> _gradient;
  bool _hollow = false;
  float _border = 0;
  Color _borderColor;
  float _lip = 0;
  std::optional<Color> _lipColor;
  float _shadow = 0;  // how far it blurs, and how far below it lies
  Color _shadowColor = Color::Black().WithAlpha(0.15f);
};

}  // namespace tessary
