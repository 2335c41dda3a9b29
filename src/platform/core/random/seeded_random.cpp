/*
 * Spreads one 32-bit seed over a table of 55 numbers, then makes each draw the difference of two
 * entries and writes it back over the first. The two positions walk the table in a circle, 21
 * apart.
 */
#include "platform/core/random/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace tessary {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBaseSeed = 161803398;

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The lowest integer has no positive counterpart for abs, so kModulus stands in. Otherwise a
  // seed and its negative give the same sequence.
  const bool isLowest = seed == std::numeric_limits<std::int32_t>::min();
  std::int32_t previous = kBaseSeed - (isLowest ? kModulus : std::abs(seed));
  std::int32_t current = 1;
  _state[kLength] = previous;
  for (int i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and on reach each of the entries 1 to 54
    // once.
    const int index = 21 * i % kLength;
    _state[index] = current;
    current = Lifted(WrappingDifference(previous, current));
    previous = _state[index];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= kLength; ++i) {
      _state[i] = Lifted(WrappingDifference(_state[i], _state[1 + (i + 30) % kLength]));
    }
  }
}

std::int32_t SeededRandom::Next() {
  _next = _next % kLength + 1;
  _nextPair = _nextPair % kLength + 1;
  std::int32_t sample = WrappingDifference(_state[_next], _state[_nextPair]);
  // A draw of kModulus would make NextDouble() return 1.
  if (sample == kModulus) --sample;
  return _state[_next] = Lifted(sample);
}

double SeededRandom::NextDouble() { return Next() * (1.0 / kModulus); }

}  // namespace tessary
