/*
 * Turns a sprite into triangles in one of three ways: a 4 by 4 grid when there are slices, a fan
 * around the centre for a partial radial fill, and otherwise a plain or rounded rectangle. Paint
 * chooses the way and, for the last two, sets the picture's mapping before any point is put.
 * Cropping and straight fills shrink only the shape, not the mapping, so the picture is cut off
 * rather than squeezed.
 */
#include "platform/engine/draw/image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void Image::SetSprite(Sprite sprite) {
  const Vec2 before = _sprite.Size();
  // The size is read before the assignment, so a new sprite of the same size repaints without
  // raising the event.
  if (Change(_sprite, sprite) && _sprite.Size() != before) PreferredSizeChanged().Raise(*this);
}

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  f("Sprite", _sprite)("Fit", _fit)("FillAmount", _fillAmount)("FillFrom", _fillFrom);
  f("Radius", _radius)("Corners", _corners)("Slices", _slices)("PixelsPerUnit", _pixelsPerUnit);
}

void Image::Paint(Painter& painter) {
  if (!_sprite || _fillAmount <= 0 || GetTransform().LocalRect().IsEmpty()) return;
  if (_slices != Insets{}) return PaintSliced(painter);

  const Rect area = painter.Snapped(PictureArea());
  const AtlasRegion& region = painter.RegionOf(_sprite, area.Size());
  if (!region.Page) return;
  painter.UsePicture(region, area);
  // Cover makes the area larger than the rectangle: a 200 by 100 sprite in a 100 by 100 rectangle
  // keeps its size, and only the middle half of its width is shown.
  const Rect shown = _fit == ImageFit::Cover
                         ? area.Intersection(painter.Snapped(GetTransform().LocalRect()))
                         : area;
  // Relies on the radial values standing last in FillFrom.
  if (_fillAmount < 1 && _fillFrom >= FillFrom::Clockwise) {
    PaintSector(painter, shown);
  } else if (_radius > 0) {
    Rounded(FilledPart(shown)).Fill(painter, {GetColor()});
  } else {
    painter.Fill(FilledPart(shown), painter.Ink(GetColor()));
  }
}

Rect Image::PictureArea() const {
  const Rect& rect = GetTransform().LocalRect();
  if (_fit == ImageFit::Stretch) return rect;
  const Vec2 ratio = rect.Size() / _sprite.Size();
  const float scale =
      _fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  return Rect::FromCenter(rect.Center(), _sprite.Size() * scale);
}

Rect Image::FilledPart(const Rect& whole) const {
  const Vec2 size = whole.Size();
  // With radius 10, a 100 by 20 rectangle filled to 0.05 from the left would be 5 wide; `least` is
  // 20, so 80 is cut away and the round ends still fit.
  const float least = _fillAmount > 0 ? std::min({2 * _radius, size.x, size.y}) : 0;
  const Vec2 missing = size - glm::max(size * Clamp01(_fillAmount), least);
  switch (_fillFrom) {
    case FillFrom::Left:
      return whole.Inset({.Right = missing.x});
    case FillFrom::Right:
      return whole.Inset({.Left = missing.x});
    case FillFrom::Bottom:
      return whole.Inset({.Top = missing.y});
    case FillFrom::Top:
      return whole.Inset({.Bottom = missing.y});
    default:
      return whole;
  }
}

void Image::PaintSliced(Painter& painter) const {
  const Rect outer = painter.Snapped(FilledPart(GetTransform().LocalRect()));
  const Vec2 room = outer.Size() / _slices.Total();
  // Borders shrink together when they do not fit: with 40 in total across and a width of 30,
  // room.x is 0.75 and the middle closes up. An axis without borders divides to infinity and sets
  // no limit.
  const float scale = std::min({1 / _pixelsPerUnit, room.x, room.y});
  const AtlasRegion& region = painter.RegionOf(_sprite, _sprite.Size() / _pixelsPerUnit);
  if (!region.Page) return;

  const Rect source{Vec2{0}, _sprite.Size()};
  const Rect middle = source.Inset(_slices);
  const std::array from{source.Min, middle.Min, middle.Max, source.Max};
  const std::array to{outer.Min, outer.Min + middle.Min * scale,
                      outer.Max - (source.Max - middle.Max) * scale, outer.Max};
  // The mapping spans the whole sprite, so the points in `from` can be given in its own pixels.
  painter.UsePicture(region, source);
  const Pixel ink = painter.Ink(GetColor());
  int last = 0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      last = painter.Put({to[column].x, to[row].y}, {from[column].x, from[row].y}, ink);
    }
  }
  // The sixteen points were put one after another, row by row, so the first is 15 before the last.
  painter.Grid(last - 15, 4, 4);
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
  const Pixel ink = painter.Ink(GetColor());
  const auto putOnRim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{std::sin(_fillFrom == FillFrom::Clockwise ? angle : -angle), std::cos(angle)};
    // Dividing by the longer component moves the ray from the circle to the edge of a square: at
    // 0.125 turns (0.71, 0.71) becomes (1, 1), the top right corner. The scaling by half the size
    // then fits it to the rectangle.
    return painter.Put(
        rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.0f, ink);
  };
  const int centre = painter.Put(rect.Center(), ink);
  putOnRim(0);
  // In eighths, so that the rim takes in every corner.
  for (float turns = 0; turns < _fillAmount; turns += 0.125f) {
    // An amount of 0.3 puts rim points at 0, 0.125, 0.25 and 0.3, which makes three triangles.
    // Each point follows directly on the one before, so `next - 1` is its neighbour.
    const int next = putOnRim(std::min(turns + 0.125f, _fillAmount));
    painter.Triangle(centre, next - 1, next);
  }
}

}  // namespace tessary
