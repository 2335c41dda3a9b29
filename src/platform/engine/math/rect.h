// An axis-aligned rectangle, and the distances by which one is inset.
#pragma once

#include "platform/engine/math/vector.h"

namespace tessary {

// Authored as "all", "horizontal vertical" or "left top right bottom".
struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Insets&) const = default;
};

// Authored as "x y width height".
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect FromCenter(Vec2 center, Vec2 size) { return FromSize(center - size * 0.5f, size); }

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right one.
  Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
  }
  Rect Union(const Rect& other) const {
    return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
  }
  Rect Inset(const Insets& by) const {
    return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}};
  }
  Rect Expanded(float by) const { return {Min - by, Max + by}; }
  Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace tessary
