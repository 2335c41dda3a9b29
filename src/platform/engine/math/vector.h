// The engine's vectors, and the few helpers that glm does not have. The y axis points up.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace tessary {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Does not clamp `t`, so that eases can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Where `value` lies between `from` and `to`, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

}  // namespace tessary
