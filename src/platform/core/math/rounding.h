// Turning real numbers into whole ones. Halves go to the even neighbour, and a value that does not
// fit gives the nearest limit (NaN gives 0), so numbers from settings cannot overflow a cast.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace tessary {

// Cuts toward zero.
template <std::integral Integer>
constexpr Integer SaturatingCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return value == value ? static_cast<Integer>(value) : Integer{0};
}

inline double RoundHalfToEven(double value) { return std::nearbyint(value); }

inline double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return RoundHalfToEven(value * scale) / scale;
}

inline int RoundToInt(double value) { return SaturatingCast<int>(RoundHalfToEven(value)); }
inline int64_t RoundToInt64(double value) {
  return SaturatingCast<int64_t>(RoundHalfToEven(value));
}
inline int FloorToInt(double value) { return SaturatingCast<int>(std::floor(value)); }
inline int CeilToInt(double value) { return SaturatingCast<int>(std::ceil(value)); }

}  // namespace tessary
