/*
 * Makes bounded random choices by advancing the caller's generator, and hashes text without one.
 */
#include "competitions/utilities/random_utilities.h"

#include <stdexcept>

namespace tessary::competitions::RandomUtilities {

std::vector<int> SelectRandomIndices(int poolSize, int selectionAmount, SeededRandom& random) {
  if (poolSize < selectionAmount)
    throw std::invalid_argument(
        "The selectionAmount amount is more than the list's elements. (Parameter "
        "'selectionAmount')");
  std::vector<int> picked;
  int remaining = selectionAmount;
  for (int i = 0; remaining > 0; ++i) {
    // Index i is taken with chance remaining / (poolSize - i), so 2 of 5 starts at 2/5. Once the
    // indices left equal the picks left, the chance is 1, which keeps i below poolSize.
    if (Next(random, 0, poolSize - i) < remaining) {
      picked.push_back(i);
      --remaining;
    }
  }
  return picked;
}

int Next(SeededRandom& random, int from, int to) {
  if (from > to) throw std::invalid_argument("from: the range's lower end is above its upper end");
  // Returns without drawing, so the generator does not advance.
  if (from == to) return from;
  return from + random.Next(to - from);
}

std::int32_t StableHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    // Without the cast, bytes above 127 would sign-extend where char is signed, and the hash would
    // differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace tessary::competitions::RandomUtilities
