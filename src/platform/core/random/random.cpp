/*
 * Draws 64-bit words from a Mersenne Twister and turns them into ranges, fractions and list
 * positions by plain arithmetic. An unseeded generator takes its seed from the secure source.
 * Shared() answers with the override while one is set, otherwise with one generator built on first
 * use.
 */
#include "platform/core/random/random.h"

#include "platform/core/random/secure_random.h"

namespace tessary {
namespace {

Random* sharedOverride = nullptr;

uint64_t UnpredictableSeed() {
  uint64_t seed = 0;
  for (const uint8_t byte : SecureRandomBytes(sizeof seed)) seed = seed << 8 | byte;
  return seed;
}

}  // namespace

Random::Random() : Random(UnpredictableSeed()) {}

Random& Random::Shared() {
  static Random shared;
  return sharedOverride ? *sharedOverride : shared;
}

int64_t Random::Range(int64_t min, int64_t max) {
  if (max <= min) return min;
  // Unsigned subtraction cannot overflow: INT64_MIN to INT64_MAX gives 2^64 - 1.
  const uint64_t count = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  // Dropping the draws below 2^64 mod count leaves every remainder equally likely.
  const uint64_t biased = -count % count;
  uint64_t draw = _engine();
  while (draw < biased) draw = _engine();
  return static_cast<int64_t>(static_cast<uint64_t>(min) + draw % count);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

size_t Random::Index(size_t size) {
  if (size == 0) throw std::out_of_range("There is nothing to pick from.");
  return static_cast<size_t>(Range(int64_t{0}, static_cast<int64_t>(size)));
}

SharedRandomOverride::SharedRandomOverride(Random& source)
    : _previous(std::exchange(sharedOverride, &source)) {}

// Overrides nest, so they must end in reverse order.
SharedRandomOverride::~SharedRandomOverride() { sharedOverride = _previous; }

}  // namespace tessary
