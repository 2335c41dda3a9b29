// A map of the plane that keeps straight lines: scale, rotation and translation in one.
#pragma once

#include <cmath>

#include "platform/engine/math/rect.h"

namespace tessary {

struct Affine {
  Vec2 X{1, 0};  // Where the x axis goes.
  Vec2 Y{0, 1};
  Vec2 Origin{0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
  Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }

  // The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height());
    return Rect::FromCenter(Point(rect.Center()), size);
  }

  float Determinant() const { return X.x * Y.y - Y.x * X.y; }

  // A flattened map has no inverse; it yields the one that sends everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
  }

  // `inner` applies first.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace tessary
