// Random choices of the engine: distinct indices picked by selection sampling, and the
// deterministic text hash that seeds a competition's bots.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/random/seeded_random.h"

namespace tessary::competitions::RandomUtilities {

// `selectionAmount` distinct indices below `poolSize`, ascending, every subset equally likely.
// Throws std::invalid_argument when the pool is too small.
std::vector<int> SelectRandomIndices(int poolSize, int selectionAmount, SeededRandom& random);

// From `from` up to but not including `to`; throws std::invalid_argument when `from` > `to`.
int Next(SeededRandom& random, int from, int to);

// The same value for the same text on every run and device.
std::int32_t StableHash(std::string_view text);

}  // namespace tessary::competitions::RandomUtilities
