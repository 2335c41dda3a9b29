// A repeatable shuffle: the order depends only on the seed and the number of elements.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace tessary::ShuffleUtils {

// Any seed below 1 is replaced by one from the shared random source.
inline constexpr int kFreshSeed = 0;
inline constexpr int kAll = std::numeric_limits<int>::max();

// The first `maxCount` of the positions 0 to `size` - 1, in shuffled order.
std::vector<std::size_t> ShuffledPositions(std::size_t size, int maxCount, int seed);

template <typename T>
std::vector<T> Shuffle(const std::vector<T>& toShuffle, int maxCount, int seed) {
  const std::vector<std::size_t> positions = ShuffledPositions(toShuffle.size(), maxCount, seed);
  std::vector<T> shuffled;
  shuffled.reserve(positions.size());
  for (std::size_t position : positions) shuffled.push_back(toShuffle[position]);
  return shuffled;
}

}  // namespace tessary::ShuffleUtils
