// A linear congruential generator: the same seed gives the same sequence on every device.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessary::orbell {

class OrbellRandom {
 public:
  // Only the low 32 bits count.
  explicit OrbellRandom(std::int64_t seed) : _state(static_cast<std::uint32_t>(seed)) {}

  std::int64_t Next() { return _state = _state * kMultiplier + kIncrement; }

  // From 0 to 1, both included.
  double NextSample() { return static_cast<double>(Next()) * kSampleScale; }

  int NextInt(int maxValue) {
    if (maxValue < 1) {
      throw std::out_of_range("maxValue has to be greater than 0, got " + std::to_string(maxValue));
    }
    return static_cast<int>(Next() % maxValue);
  }

  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n)
      std::swap(list[NextInt(n)], list[n - 1]);
  }

 private:
  static constexpr std::uint32_t kMultiplier = 1664525;
  static constexpr std::uint32_t kIncrement = 1013904223;
  static constexpr double kSampleScale = 1.0 / std::numeric_limits<std::uint32_t>::max();

  std::uint32_t _state;
};

}  // namespace tessary::orbell
