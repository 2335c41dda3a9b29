/*
 * Gives each position a random key and sorts by key. A key is drawn for every position even when
 * few are wanted, so with a fixed seed a smaller maxCount gives the start of the same order.
 */
#include "platform/core/random/shuffle.h"

#include <algorithm>
#include <utility>

#include "platform/core/random/random.h"
#include "platform/core/random/seeded_random.h"

namespace tessary::ShuffleUtils {

std::vector<std::size_t> ShuffledPositions(std::size_t size, int maxCount, int seed) {
  if (size == 0 || maxCount < 1) return {};
  // A fresh seed comes from the shared source, so reseeding that source repeats it too.
  SeededRandom generator(seed < 1 ? Random::Shared().Range(1, kAll) : seed);

  // The position breaks ties, which keeps the sort stable.
  std::vector<std::pair<std::int32_t, std::size_t>> keyed(size);
  for (std::size_t position = 0; position < size; ++position) {
    keyed[position] = {generator.Next(), position};
  }
  const auto last = keyed.begin() + std::min<std::ptrdiff_t>(maxCount, std::ssize(keyed));
  std::partial_sort(keyed.begin(), last, keyed.end());

  std::vector<std::size_t> positions(last - keyed.begin());
  std::transform(keyed.begin(), last, positions.begin(), [](auto entry) { return entry.second; });
  return positions;
}

}  // namespace tessary::ShuffleUtils
