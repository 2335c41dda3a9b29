// A subtractive generator for choices that must come out the same on every device and in every
// version, such as the layout of a level's multipliers. Cheap to seed.
#pragma once

#include <array>
#include <cstdint>

namespace tessary {

class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  // From 0 up to but not including the largest 32-bit integer.
  std::int32_t Next();
  // From 0 up to but not including `max`.
  std::int32_t Next(std::int32_t max) { return static_cast<std::int32_t>(NextDouble() * max); }
  // From 0 up to but not including 1.
  double NextDouble();

 private:
  static constexpr int kLength = 55;

  // Entry 0 is unused.
  std::array<std::int32_t, kLength + 1> _state{};
  int _next = 0;
  int _nextPair = 21;
};

}  // namespace tessary
